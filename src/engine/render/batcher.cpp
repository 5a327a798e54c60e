#include "engine/render/batcher.h"

#include <algorithm>

namespace {

/// How many quads the batcher looks at to tell "beside" from "over", before it settles for a new draw call.
constexpr int QUADS_TO_COMPARE = 64;

bool Overlaps(const Batcher::Batch& batch, const PixelRect& bounds) {
    return std::ranges::any_of(batch.bounds,
                               [&](const PixelRect& other) { return !Intersection(other, bounds).IsEmpty(); });
}

} // namespace

std::span<const Batcher::Batch> Batcher::Group(const DrawList& list) {
    topmostBatch.Reset(list.Width(), list.Height(), 0);
    uint32_t used = 0;
    for (uint32_t index = 0; index < list.Quads().size(); index++) {
        const FrameQuad& quad = list.Quads()[index];
        const PixelRect bounds = quad.Bounds();
        const uint32_t batch = ChooseBatch(quad.texture, bounds, used);
        if (batch == used) {
            if (++used > batches.size()) batches.emplace_back();
            batches[batch].texture = quad.texture;
            batches[batch].quads.clear();
            batches[batch].bounds.clear();
        }
        batches[batch].quads.push_back(index);
        batches[batch].bounds.push_back(bounds);
        topmostBatch.ForEachUnder(bounds, [batch](uint32_t& cell) { cell = std::max(cell, batch); });
    }
    return std::span(batches).first(used);
}

uint32_t Batcher::ChooseBatch(const Texture* texture, const PixelRect& bounds, uint32_t used) {
    uint32_t above = 0;
    topmostBatch.ForEachUnder(bounds, [&](uint32_t cell) { above = std::max(above, cell); });
    uint32_t chosen = above;
    while (chosen < used && batches[chosen].texture != texture) chosen++;
    // The cells only say what is near. Earlier batches that merely lie beside the quad may be passed over, down to
    // one of its texture or to one that it really overlaps.
    int budget = QUADS_TO_COMPARE;
    for (uint32_t batch = std::min(above + 1, used); batch-- > 0;) {
        if (batches[batch].texture == texture) chosen = batch;
        budget -= static_cast<int>(batches[batch].bounds.size());
        if (budget < 0 || Overlaps(batches[batch], bounds)) break;
    }
    return chosen;
}
