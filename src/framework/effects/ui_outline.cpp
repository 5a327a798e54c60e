/*
 * Builds an outline by copying a mesh's quads once per direction, shifted and recoloured, and
 * putting the copies before the originals. The setters store a value and mark the mesh dirty, so a
 * change shows when ModifyMesh next runs.
 */
#include "framework/effects/ui_outline.h"

#include <span>

#include "framework/effects/effects_pool.h"

namespace Corvane::inline Effects {

namespace {

constexpr Vec2 DIRECTIONS[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr size_t DIAGONALS = 4;

} // namespace

void UIOutline::SetOutlineColour(Colour colour) {
    settings.outlineColour = colour;
    SetMeshDirty();
}

void UIOutline::SetOutlineSize(Vec2 size) {
    settings.outlineSize = size;
    SetMeshDirty();
}

void UIOutline::ModifyMesh(Mesh& mesh) {
    // The copies are gathered apart, because adding to mesh.quads while looping over it could
    // invalidate the loop.
    std::vector<Quad>& outline = ListPool<Quad>::Get();
    for (const Vec2& direction : std::span(DIRECTIONS, settings.improveOutline ? std::size(DIRECTIONS) : DIAGONALS)) {
        for (const Quad& quad : mesh.quads) outline.push_back(OutlineCopy(quad, direction * settings.outlineSize));
    }
    mesh.quads.insert(mesh.quads.begin(), outline.begin(), outline.end());
    ListPool<Quad>::Release(outline);
}

Quad UIOutline::OutlineCopy(Quad quad, Vec2 offset) const {
    for (Vertex& corner : quad.corners) {
        Colour32 colour = settings.outlineColour;
        // The product is computed as an int, so it cannot overflow a byte: 128 * 128 / 255 gives
        // 64.
        if (settings.useGraphicAlpha) colour.a = static_cast<uint8_t>(colour.a * corner.colour.a / 255);
        corner.position += offset;
        corner.colour = colour;
    }
    return quad;
}

} // namespace Corvane::inline Effects
