#pragma once

#include "engine/draw/bitmap.h"

/// How many pixels `Dilate` adds on every side.
int DilationMargin(float radius);

/// A white shape grown by `radius` pixels in every direction, with smooth edges. Unlike stroking a glyph's contours,
/// this leaves no pinholes where a counter closes up.
Bitmap Dilate(const Bitmap& shape, float radius);
