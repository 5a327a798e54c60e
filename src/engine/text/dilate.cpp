/*
 * Grows a shape by stamping a disc around its covered pixels and keeping the largest value where
 * stamps overlap. Coverage is read from the top byte of a pixel. Sums of coverage and depth run
 * from -254 to 510, so they are held in 16 bits and capped at 255 only at the end.
 */
#include "engine/text/dilate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int16_t FULL = 255;

int16_t CoverageAt(const Bitmap& shape, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < shape.Width() && y < shape.Height();
    // Outside counts as empty, so a pixel on the bitmap's border is never surrounded and gets its
    // stamp.
    return inside ? static_cast<int16_t>(shape.At(x, y) >> 24) : 0;
}

bool IsSurrounded(const Bitmap& shape, int x, int y) {
    return std::min({CoverageAt(shape, x - 1, y), CoverageAt(shape, x + 1, y), CoverageAt(shape, x, y - 1),
                     CoverageAt(shape, x, y + 1)}) == FULL;
}

/// For each pixel of a square, how far inside a disc about its middle it lies, in 255ths of a pixel.
std::vector<int16_t> Disc(float radius, int margin) {
    std::vector<int16_t> depths;
    for (int y = -margin; y <= margin; y++) {
        for (int x = -margin; x <= margin; x++) {
            // With radius 2, the middle gives 255, a distance of 2 gives 0, and a corner at 2.83
            // gives -211.
            depths.push_back(static_cast<int16_t>(FULL * std::clamp(radius - std::hypot(x, y), -1.0, 1.0)));
        }
    }
    return depths;
}

} // namespace

int DilationMargin(float radius) {
    return static_cast<int>(std::ceil(radius));
}

Bitmap Dilate(const Bitmap& shape, float radius) {
    const int margin = DilationMargin(radius), side = 2 * margin + 1;
    const std::vector<int16_t> disc = Disc(radius, margin);
    Bitmap grown(shape.Width() + 2 * margin, shape.Height() + 2 * margin);
    std::vector<int16_t> coverage(static_cast<size_t>(grown.Width()) * grown.Height());

    // Each pixel on the edge stamps a disc, larger by the share of it that the shape covers.
    for (int y = 0; y < shape.Height(); y++) {
        for (int x = 0; x < shape.Width(); x++) {
            const int16_t own = CoverageAt(shape, x, y);
            if (IsSurrounded(shape, x, y)) {
                // This may replace a larger stamped value, but both end up as 255.
                coverage[(y + margin) * grown.Width() + x + margin] = FULL;
                continue;
            }
            for (int row = 0; own > 0 && row < side; row++) {
                // The grown bitmap is shifted by the margin, so a stamp whose middle belongs to
                // (x, y) has its top left corner at these same numbers.
                int16_t* target = &coverage[(y + row) * grown.Width() + x];
                const int16_t* depth = &disc[row * side];
                // A pixel covered by 128 leaves 128 at depth 0 and 28 at depth -100; negative sums
                // lose to the initial 0.
                for (int i = 0; i < side; i++) target[i] = std::max(target[i], static_cast<int16_t>(own + depth[i]));
            }
        }
    }
    std::ranges::transform(coverage, grown.Row(0), [](int16_t value) { return std::min(value, FULL) * 0x01010101u; });
    return grown;
}
