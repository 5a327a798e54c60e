/*
 * Divides a frame into squares and keeps one value for each in a single vector, row after row.
 * `Reset` fixes the dimensions and fills every cell, so it comes before any access and again when
 * the frame's size changes.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/draw/bitmap.h"

/// One value for each small square of a frame.
template <class Value>
class CellGrid {
public:
    static constexpr int CELL_SIZE = 16;

    void Reset(int frameWidth, int frameHeight, Value value) {
        frame = {0, 0, frameWidth, frameHeight};
        // Rounded up, so a partial square at the edge gets a cell: 1281 pixels need 81 columns.
        columns = (frameWidth + CELL_SIZE - 1) / CELL_SIZE;
        rows = (frameHeight + CELL_SIZE - 1) / CELL_SIZE;
        cells.assign(static_cast<size_t>(columns) * rows, value);
    }

    const PixelRect& Frame() const { return frame; }
    int Columns() const { return columns; }
    int Rows() const { return rows; }
    const Value& At(int column, int row) const { return cells[row * columns + column]; }

    /// Calls `visit` with the value of every cell that `pixels` touches.
    template <class Visit>
    void ForEachUnder(const PixelRect& pixels, Visit visit) {
        // Clipping keeps the indices below inside `cells`.
        const PixelRect area = Intersection(pixels, frame);
        if (area.IsEmpty()) return;
        // `right` and `bottom` are exclusive: a right edge of 16 ends in column 0, 17 in column 1.
        const int first = area.left / CELL_SIZE, last = (area.right - 1) / CELL_SIZE;
        for (int row = area.top / CELL_SIZE; row <= (area.bottom - 1) / CELL_SIZE; row++) {
            Value* line = cells.data() + row * columns;
            for (int column = first; column <= last; column++) visit(line[column]);
        }
    }

private:
    PixelRect frame;
    int columns = 0;
    int rows = 0;
    std::vector<Value> cells;
};
