#include "engine/render/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The source pixels under one target pixel, along one axis, and the share of each in 256ths.
struct Footprint {
    int first = 0;
    std::vector<uint16_t> shares;
};

std::vector<Footprint> Footprints(int sourceCount, int targetCount) {
    std::vector<Footprint> footprints(targetCount);
    const double ratio = static_cast<double>(sourceCount) / targetCount;
    for (int i = 0; i < targetCount; i++) {
        Footprint& footprint = footprints[i];
        footprint.first = static_cast<int>(i * ratio);
        // Rounding the running total makes the shares add up exactly, so that opaque stays opaque.
        for (int source = footprint.first, given = 0; given < 256; source++) {
            double covered = source + 1 >= sourceCount ? 1 : std::min(1.0, (source + 1) / ratio - i);
            int total = static_cast<int>(std::lround(covered * 256));
            footprint.shares.push_back(static_cast<uint16_t>(total - given));
            given = total;
        }
    }
    return footprints;
}

/// A weighted sum of pixels, two channels to a word.
struct Sum {
    static constexpr uint32_t EVEN = 0x00ff00ff;

    void Add(Pixel pixel, uint32_t share) {
        even += (pixel & EVEN) * share;
        odd += ((pixel >> 8) & EVEN) * share;
    }
    Pixel Result() const { return ((even >> 8) & EVEN) | (odd & ~EVEN); }

    uint32_t even = 0x00800080;
    uint32_t odd = 0x00800080;
};

} // namespace

Bitmap Resample(const Bitmap& source, int width, int height) {
    const std::vector<Footprint> columns = Footprints(source.Width(), width);
    const std::vector<Footprint> rows = Footprints(source.Height(), height);
    Bitmap result(width, height);
    std::vector<Sum> line;
    for (int y = 0; y < height; y++) {
        line.assign(source.Width(), {});
        int sourceY = rows[y].first;
        for (uint16_t share : rows[y].shares) {
            const Pixel* pixel = source.Row(sourceY++);
            for (Sum& sum : line) sum.Add(*pixel++, share);
        }
        for (int x = 0; x < width; x++) {
            Sum sum;
            int sourceX = columns[x].first;
            for (uint16_t share : columns[x].shares) sum.Add(line[sourceX++].Result(), share);
            result.Row(y)[x] = sum.Result();
        }
    }
    return result;
}
