#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/render/cell_grid.h"

/// Groups a frame's quads into few draw calls. A quad joins the earliest batch of its texture that comes after
/// everything it overlaps, so the picture is the same as if each had been drawn in turn.
class Batcher {
public:
    struct Batch {
        const Texture* texture = nullptr;
        /// Indices into the draw list.
        std::vector<uint32_t> quads;
        /// Where each of them lies.
        std::vector<PixelRect> bounds;
    };

    /// In drawing order; good until the next call.
    std::span<const Batch> Group(const DrawList& list);

private:
    /// The earliest batch that the quad may join, or `used` for a new one.
    uint32_t ChooseBatch(const Texture* texture, const PixelRect& bounds, uint32_t used);

    /// Kept between frames, with their memory; only the first few are in use.
    std::vector<Batch> batches;
    /// The latest batch of any quad that touches each cell: the quad may lie just beside it, in the same cell.
    CellGrid<uint32_t> topmostBatch;
};
