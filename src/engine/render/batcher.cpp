#include "engine/render/batcher.h"

#include <algorithm>

std::span<const Batcher::Batch> Batcher::Group(const DrawList& list) {
    topmostBatch.Reset(list.Width(), list.Height(), 0);
    uint32_t used = 0;
    for (uint32_t index = 0; index < list.Quads().size(); index++) {
        const FrameQuad& quad = list.Quads()[index];
        const PixelRect bounds = quad.Bounds();

        uint32_t batch = 0;
        topmostBatch.ForEachUnder(bounds, [&](uint32_t cell) { batch = std::max(batch, cell); });
        while (batch < used && batches[batch].texture != quad.texture) batch++;
        if (batch == used) {
            if (++used > batches.size()) batches.emplace_back();
            batches[batch].texture = quad.texture;
            batches[batch].quads.clear();
        }
        batches[batch].quads.push_back(index);
        topmostBatch.ForEachUnder(bounds, [batch](uint32_t& cell) { cell = batch; });
    }
    return std::span(batches).first(used);
}
