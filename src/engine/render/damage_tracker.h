#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/cell_grid.h"

/// Finds what changed between two frames without anyone having to say: each cell of the frame keeps a hash of all
/// that was drawn over it, in order, and a cell whose hash is new has to be drawn again.
class DamageTracker {
public:
    void BeginFrame(int width, int height, uint64_t backgroundHash);
    void Add(const PixelRect& bounds, uint64_t hash);
    /// The areas that differ from the previous frame. They do not overlap.
    const std::vector<PixelRect>& EndFrame();

private:
    void AddRun(int row, int firstColumn, int endColumn);

    CellGrid<uint64_t> current;
    CellGrid<uint64_t> previous;
    std::vector<PixelRect> damage;
};

/// Folds `value` into `hash`; the order of the values matters.
constexpr uint64_t MixHash(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 29);
}
