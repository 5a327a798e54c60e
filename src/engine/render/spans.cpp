#include "engine/render/spans.h"

#include <algorithm>
#include <cstring>

namespace spans {
namespace {

// Four pixels at a time, in the compiler's portable vector types. To multiply, a pixel is split into its even
// (red, blue) and odd (alpha, green) channels, which gives each channel 16 bits of room.
using Pixels = uint32_t __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));
using Channels = uint16_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));

constexpr int LANES = 4;
constexpr int32_t ONE = 1 << 16;
constexpr uint64_t BOTH_ALPHAS = 0xff000000'ff000000;

Pixels Load(const Pixel* source, int count = LANES) {
    Pixels pixels{};
    std::memcpy(&pixels, source, count * sizeof(Pixel));
    return pixels;
}

void Store(Pixel* target, Pixels pixels, int count = LANES) {
    std::memcpy(target, &pixels, count * sizeof(Pixel));
}

Channels Even(Pixels pixels) {
    return Channels(pixels) & 0xff;
}

Channels Odd(Pixels pixels) {
    return Channels(pixels) >> 8;
}

/// Puts channels that were multiplied by 256ths together again.
Pixels Join(Channels even, Channels odd) {
    return Pixels((even >> 8) | (odd & 0xff00));
}

/// One weight for all the channels of each pixel.
Channels Spread(Pixels weights) {
    return Channels(weights | (weights << 16));
}

Pixels Mix(Pixels from, Pixels to, Channels share) {
    Channels rest = 256 - share;
    return Join(Even(from) * rest + Even(to) * share + 128, Odd(from) * rest + Odd(to) * share + 128);
}

Pixels Multiply(Pixels pixels, Pixels tint) {
    return Join(Even(pixels) * (Even(tint) + 1), Odd(pixels) * (Odd(tint) + 1));
}

Pixels Over(Pixels below, Pixels above) {
    Channels showing = Spread(256 - (above >> 24));
    Bytes sum = Bytes(Join(Even(below) * showing, Odd(below) * showing)) + Bytes(above);
    // Additive colours have more light than alpha, and can overflow.
    return Pixels(sum | Bytes(sum < Bytes(above)));
}

bool AllClear(Pixels pixels) {
    return (Pairs(pixels)[0] | Pairs(pixels)[1]) == 0;
}

bool AllOpaque(Pixels pixels) {
    return (Pairs(pixels)[0] & Pairs(pixels)[1] & BOTH_ALPHAS) == BOTH_ALPHAS;
}

Ints Clamp(Ints values, int32_t highest) {
    values = values < 0 ? Ints{} : values;
    return values > highest ? Ints{} + highest : values;
}

/// For each of four places, the pixel there and the one on its right.
struct Neighbours {
    Pixels left, right;
};

Neighbours Gather(const Pixel* row, const size_t (&places)[LANES]) {
    uint64_t pairs[LANES];
    for (int lane = 0; lane < LANES; lane++) std::memcpy(&pairs[lane], row + places[lane], sizeof(uint64_t));
    auto first = Pixels(Pairs{pairs[0], pairs[1]});
    auto second = Pixels(Pairs{pairs[2], pairs[3]});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

/// The bitmap's own scale along one of its rows, as most sprites that drift by part of a pixel are drawn: the
/// neighbours lie side by side, and every sample has the same weights.
bool RunsAlongRow(Walk walk, int count, int32_t lastX) {
    const int64_t lastLane = int64_t(walk.x) + int64_t((count + LANES - 1) / LANES * LANES - 1) * walk.stepX;
    return walk.stepX == ONE && walk.stepY == 0 && walk.x >= 0 && lastLane <= lastX;
}

Pixels MixCorners(Neighbours upper, Neighbours lower, Channels across, Channels down) {
    return Mix(Mix(upper.left, upper.right, across), Mix(lower.left, lower.right, across), down);
}

/// Most of our art is flat colour or empty, and needs no mixing.
bool IsFlat(Neighbours upper, Neighbours lower) {
    return AllClear((upper.left ^ upper.right) | (upper.left ^ lower.left) | (upper.left ^ lower.right));
}

void SampleAlongRow(Pixel* samples, int count, const Pixel* upper, size_t width, uint32_t x, uint32_t y) {
    const Pixel* lower = upper + width;
    const Channels across = Spread(Pixels{} + ((x >> 8) & 0xff));
    const Channels down = Spread(Pixels{} + ((y >> 8) & 0xff));
    for (int i = 0; i < count; i += LANES) {
        const Neighbours above{Load(upper + i), Load(upper + i + 1)}, below{Load(lower + i), Load(lower + i + 1)};
        Store(samples + i, IsFlat(above, below) ? above.left : MixCorners(above, below, across, down));
    }
}

} // namespace

void Fill(Pixel* target, int count, Pixel colour) {
    if (colour >> 24 == 0xff) {
        std::fill_n(target, count, colour);
        return;
    }
    Pixels above = Pixels{} + colour;
    for (; count >= LANES; count -= LANES, target += LANES) Store(target, Over(Load(target), above));
    if (count > 0) Store(target, Over(Load(target, count), above), count);
}

void Blend(Pixel* target, const Pixel* source, int count, Pixel tint) {
    Pixels tints = Pixels{} + tint;
    for (; count >= LANES; count -= LANES, target += LANES, source += LANES) {
        Pixels above = Load(source);
        if (AllClear(above)) continue;
        if (tint != WHITE) above = Multiply(above, tints);
        Store(target, AllOpaque(above) ? above : Over(Load(target), above));
    }
    for (int i = 0; i < count; i++) target[i] = Over(Pixels{target[i]}, Multiply(Pixels{source[i]}, tints))[0];
}

void Sample(Pixel* samples, int count, const Bitmap& bitmap, Walk walk) {
    const Pixel* pixels = bitmap.Row(0);
    const size_t width = bitmap.Width();
    const int32_t lastX = ((bitmap.Width() - 1) << 16) - 1;
    const int32_t lastY = ((bitmap.Height() - 1) << 16) - 1;
    if (RunsAlongRow(walk, count, lastX)) {
        const int32_t y = std::clamp(walk.y, 0, lastY);
        const Pixel* upper = pixels + size_t(y >> 16) * width + size_t(walk.x >> 16);
        return SampleAlongRow(samples, count, upper, width, uint32_t(walk.x), uint32_t(y));
    }
    // Unsigned, because the lanes past the end of the run may wrap.
    Pixels xs = uint32_t(walk.x) + Pixels{0, 1, 2, 3} * uint32_t(walk.stepX);
    Pixels ys = uint32_t(walk.y) + Pixels{0, 1, 2, 3} * uint32_t(walk.stepY);

    for (int i = 0; i < count; i += LANES, xs += uint32_t(walk.stepX) * LANES, ys += uint32_t(walk.stepY) * LANES) {
        auto x = Pixels(Clamp(Ints(xs), lastX));
        auto y = Pixels(Clamp(Ints(ys), lastY));
        size_t places[LANES];
        for (int lane = 0; lane < LANES; lane++) places[lane] = (y[lane] >> 16) * width + (x[lane] >> 16);
        Neighbours upper = Gather(pixels, places);
        Neighbours lower = Gather(pixels + width, places);
        if (IsFlat(upper, lower)) {
            Store(samples + i, upper.left);
            continue;
        }
        Store(samples + i, MixCorners(upper, lower, Spread((x >> 8) & 0xff), Spread((y >> 8) & 0xff)));
    }
}

} // namespace spans
