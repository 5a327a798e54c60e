/*
 * Turns a sprite into a cached mesh and hands it to the draw list. The setters that affect its
 * shape only clear the mesh, and the next Draw rebuilds it from the current mode and size. Colour
 * and blend go along with each Draw, so changing them needs no rebuild.
 */
#include "engine/draw/sprite_renderer.h"

SpriteRenderer::SpriteRenderer(SpritePtr sprite, int sortingOrder) : sprite(std::move(sprite)) {
    SetSortingOrder(sortingOrder);
}

void SpriteRenderer::SetSprite(SpritePtr newSprite) {
    if (newSprite == sprite) return;
    sprite = std::move(newSprite);
    mesh.Clear();
}

void SpriteRenderer::SetSliced(Vec2 newSize) {
    mode = Mode::Sliced;
    size = newSize;
    mesh.Clear();
}

void SpriteRenderer::SetTiled(Vec2 newSize) {
    mode = Mode::Tiled;
    size = newSize;
    mesh.Clear();
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (mode == Mode::Simple) return sprite->Bounds();
    // A pivot of (0.5, 0) with a size of 4 by 2 gives (-2, 0) to (2, 2), which keeps the pivot at
    // the object's origin.
    return {-sprite->Pivot() * size, (1.0f - sprite->Pivot()) * size};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    if (mesh.IsEmpty()) BuildMesh();
    list.Add(mesh, Object().LocalToWorld(), colour.WithAlpha(colour.a * Object().WorldAlpha()), blend);
}

void SpriteRenderer::BuildMesh() {
    switch (mode) {
        case Mode::Simple: return mesh.AddSprite(*sprite, LocalBounds());
        case Mode::Sliced: return mesh.AddSlicedSprite(*sprite, LocalBounds(), {}, 1 / PIXELS_PER_UNIT);
        case Mode::Tiled: return mesh.AddTiledSprite(*sprite, LocalBounds(), {}, 1 / PIXELS_PER_UNIT);
    }
}
