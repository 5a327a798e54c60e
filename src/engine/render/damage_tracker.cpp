/*
 * Compares two grids of hashes, one for this frame and one for the last, and joins the cells that
 * differ into rectangles. Calls go BeginFrame, then Add for each thing drawn, in drawing order,
 * then EndFrame.
 */
#include "engine/render/damage_tracker.h"

#include <utility>

void DamageTracker::BeginFrame(int width, int height, uint64_t backgroundHash) {
    // This frame's grid becomes the one to compare with, and the older one is reset for reuse.
    std::swap(current, previous);
    current.Reset(width, height, backgroundHash);
}

void DamageTracker::Add(const PixelRect& bounds, uint64_t hash) {
    current.ForEachUnder(bounds, [hash](uint64_t& cell) { cell = MixHash(cell, hash); });
}

const std::vector<PixelRect>& DamageTracker::EndFrame() {
    damage.clear();
    // Cells of frames that differ in size cannot be compared, so everything is damaged.
    if (current.Frame() != previous.Frame()) {
        damage.push_back(current.Frame());
        return damage;
    }
    for (int row = 0; row < current.Rows(); row++) {
        for (int column = 0; column < current.Columns(); column++) {
            // If only columns 2 and 3 differ, the run is 2 to 4, its end exclusive. The outer loop
            // then steps over column 4, already known to be equal.
            int first = column;
            while (column < current.Columns() && current.At(column, row) != previous.At(column, row)) column++;
            if (column > first) AddRun(row, first, column);
        }
    }
    return damage;
}

void DamageTracker::AddRun(int row, int firstColumn, int endColumn) {
    constexpr int SIZE = CellGrid<uint64_t>::CELL_SIZE;
    const PixelRect run =
        Intersection({firstColumn * SIZE, row * SIZE, endColumn * SIZE, (row + 1) * SIZE}, current.Frame());
    // Rows come from top to bottom, so a run with the same sides as an area ending where it starts
    // extends that area downwards.
    auto above = std::ranges::find_if(damage, [&](const PixelRect& area) {
        return area.bottom == run.top && area.left == run.left && area.right == run.right;
    });
    if (above != damage.end()) {
        above->bottom = run.bottom;
    } else {
        damage.push_back(run);
    }
}
