#pragma once

#include <cstdint>

#include "engine/draw/bitmap.h"

/// The software renderer's inner loops, each over one run of pixels in a row.
namespace spans {

inline constexpr Pixel WHITE = 0xffffffff;

/// A straight walk through a bitmap, in 16.16 fixed point. Whole numbers are the centres of its pixels.
struct Walk {
    int32_t x, y, stepX, stepY;
};

/// Lays one colour over the run.
void Fill(Pixel* target, int count, Pixel colour);
/// Lays `source`, multiplied by `tint`, over the run.
void Blend(Pixel* target, const Pixel* source, int count, Pixel tint);
/// Reads `count` bilinear samples; beyond its edges the bitmap repeats its outermost pixels. It must be at least 2x2,
/// and `samples` must have room for three more.
void Sample(Pixel* samples, int count, const Bitmap& bitmap, Walk walk);

} // namespace spans
