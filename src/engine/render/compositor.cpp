/*
 * Repaints only the cells of the frame whose contents have changed. Draw first has FindDamage
 * ready every quad's texture and hash the quad into the damage tracker, which answers with the
 * changed areas. It then lays the background over those areas and rasterises each quad that
 * touches one, in list order. Placements run parallel to the list's quads, so both passes use the
 * same bounds and texture.
 */
#include "engine/render/compositor.h"

#include <algorithm>
#include <bit>

#include "engine/render/rasteriser.h"

namespace {

/// Before another texture is loaded, idle ones are let go until the rest are no larger than this many frames.
constexpr size_t TEXTURE_BUDGET_IN_FRAMES = 9;
// A texture last drawn in frame 100 stays through frame 115 and may be let go from frame 116.
constexpr int64_t FRAMES_UNTIL_IDLE = 15;

uint64_t BitsOf(Vec2 point) {
    return std::bit_cast<uint64_t>(std::array{point.x, point.y});
}

// Starting from the texture's version makes a quad count as changed when its texture is prepared
// anew, even if no corner has moved.
uint64_t HashOf(const FrameQuad& quad, const ScaledTexture* texture) {
    uint64_t hash = texture ? texture->Version() : 0;
    for (const FrameQuad::Corner& corner : quad.corners) {
        hash = MixHash(MixHash(hash, corner.colour), BitsOf(corner.position));
        hash = MixHash(hash, BitsOf(corner.uv));
    }
    return hash;
}

} // namespace

const std::vector<PixelRect>& Compositor::Draw(const DrawList& list, float artScale) {
    if (frame.Width() != list.Width() || frame.Height() != list.Height()) frame = Bitmap(list.Width(), list.Height());
    textures.DropUnused();
    // Has to come before FindDamage, which stamps each texture it uses with this number.
    frameCount++;

    const std::vector<PixelRect>& damage = FindDamage(list, artScale);
    for (const PixelRect& area : damage) {
        for (int y = area.top; y < area.bottom; y++) {
            std::fill_n(frame.Row(y) + area.left, area.Width(), list.Background());
        }
    }
    // Unchanged quads are painted again too where they meet the damage, as the background has just
    // wiped them there.
    for (size_t i = 0; i < placements.size(); i++) {
        touched.clear();
        for (const PixelRect& area : damage) {
            if (!Intersection(area, placements[i].bounds).IsEmpty()) touched.push_back(area);
        }
        if (!touched.empty()) Rasterise(list.Quads()[i], placements[i].texture, frame, touched);
    }
    return damage;
}

const std::vector<PixelRect>& Compositor::FindDamage(const DrawList& list, float artScale) {
    placements.clear();
    damageTracker.BeginFrame(list.Width(), list.Height(), list.Background());
    for (const FrameQuad& quad : list.Quads()) {
        const Placement& placement = placements.emplace_back(quad.Bounds(), Prepared(quad.texture, artScale));
        damageTracker.Add(placement.bounds, HashOf(quad, placement.texture));
    }
    return damageTracker.EndFrame();
}

ScaledTexture* Compositor::Prepared(const Texture* texture, float artScale) {
    if (!texture) return nullptr;
    ScaledTexture& scaled = textures.Of(*texture);
    scaled.lastDrawn = frameCount;
    if (!scaled.IsPrepared(artScale)) {
        // By now this texture bears the current frame's number, so making room cannot empty it,
        // nor any other that this frame's placements already point to.
        MakeRoom();
        scaled.Prepare(*texture, artScale, ++lastTextureVersion);
    }
    return &scaled;
}

// Goes from the latest drawn to the oldest with a running total that never shrinks, so once it
// passes the budget, every idle texture from there on is emptied. For a 1920x1080 frame the budget
// is 9 * 1920 * 1080 = 18,662,400 pixels. Textures in recent use stay even beyond it.
void Compositor::MakeRoom() {
    const size_t budget = TEXTURE_BUDGET_IN_FRAMES * frame.Width() * frame.Height();
    std::vector<ScaledTexture*> latestFirst = textures.All();
    std::ranges::sort(latestFirst, std::greater(), &ScaledTexture::lastDrawn);
    size_t held = 0;
    for (ScaledTexture* texture : latestFirst) {
        held += texture->PixelCount();
        if (held > budget && frameCount - texture->lastDrawn > FRAMES_UNTIL_IDLE) *texture = {};
    }
}
