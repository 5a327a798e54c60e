/*
 * Builds an image's mesh from its sprite, type and fill. The setters store a value and mark the
 * mesh dirty, and the work waits for `BuildMesh`. That picks the rectangle to draw in, then either
 * fans triangles around the centre for a partial round fill or cuts a straight part and hands it
 * to the mesh call that suits the type.
 */
#include "engine/ui/image.h"

#include <numbers>
#include <utility>

#include "engine/core/numbers.h"

namespace {

/// The part of the unit square that a straight fill covers.
Rect FilledPart(FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Right: return {{0, 0}, {amount, 1}};
        case FillDirection::Left: return {{1 - amount, 0}, {1, 1}};
        case FillDirection::Up: return {{0, 0}, {1, amount}};
        case FillDirection::Down: return {{0, 1 - amount}, {1, 1}};
        // The round directions get here only when full, since `BuildMesh` sends partial ones to
        // `AddSweep`.
        default: return {{0, 0}, {1, 1}};
    }
}

/// Where a hand that has gone `turns` clockwise from twelve meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the point from the circle out to the square. An
    // eighth of a turn points to (0.71, 0.71), is scaled by about 0.71 and lands on the corner (1,
    // 1).
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

Image::Image(SpritePtr sprite, ImageType type) : sprite(std::move(sprite)), type(type) {}

Image::Image(Colour plainColour) : type(ImageType::Plain) {
    SetColour(plainColour);
}

void Image::SetSprite(SpritePtr newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    SetMeshDirty();
    SetLayoutDirty();
}

void Image::SetType(ImageType newType) {
    type = newType;
    SetMeshDirty();
}

void Image::SetDetailScale(float scale) {
    detailScale = scale;
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetRectTransform().SetSize(sprite->Size());
}

void Image::SetFillAmount(float amount) {
    // Compares clamped values, so going from 1 to 1.5 rebuilds nothing.
    if (std::exchange(fillAmount, Clamp01(amount)) != Clamp01(amount)) SetMeshDirty();
}

void Image::SetFillDirection(FillDirection direction) {
    fillDirection = direction;
    SetMeshDirty();
}

void Image::BuildMesh(Mesh& mesh) {
    // Must precede `DrawnRect`, which reads the sprite's size when the aspect is kept.
    if (!sprite && type != ImageType::Plain) return;
    const Rect whole = DrawnRect();
    if (whole.IsEmpty() || fillAmount <= 0) return;

    const bool round = fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::Anticlockwise;
    if (round && fillAmount < 1) return AddSweep(mesh, whole);

    const Rect part = FilledPart(fillDirection, fillAmount);
    const Rect rect{whole.min + part.min * whole.Size(), whole.min + part.max * whole.Size()};
    if (type == ImageType::Plain) {
        mesh.AddRect(rect, GetColour());
    } else if (type == ImageType::Tiled) {
        mesh.AddTiledSprite(*sprite, rect, GetColour(), detailScale);
    } else if (type == ImageType::Stretched && sprite->HasBorder()) {
        // Gets the shortened rectangle but not `part`, so the borders are laid out afresh inside
        // it. The plain sprite below also gets `part`, which cuts the picture instead of squashing
        // it.
        mesh.AddSlicedSprite(*sprite, rect, GetColour(), detailScale);
    } else {
        mesh.AddSpritePart(*sprite, rect, part, GetColour());
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRectTransform().LocalRect();
    if (type != ImageType::KeepAspect) return rect;
    // The smaller ratio decides: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and is drawn
    // 100 by 100.
    const Vec2 room = rect.Size() / sprite->Size();
    return Rect::FromCentre(rect.Centre(), sprite->Size() * std::min(room.x, room.y));
}

void Image::AddSweep(Mesh& mesh, const Rect& rect) const {
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{rect.min + point * rect.Size(), sprite ? sprite->UvAt(point) : point, GetColour()};
    };
    const float sign = fillDirection == FillDirection::Clockwise ? 1 : -1;
    const Texture* texture = sprite ? &sprite->GetTexture() : nullptr;
    // In eighths, so that no triangle cuts a corner.
    for (float from = 0; from < fillAmount; from += 0.125f) {
        // The last slice is cut short: a fill of 0.3 gives slices ending at 0.125, 0.25 and 0.3.
        const float to = std::min(from + 0.125f, fillAmount);
        mesh.AddTriangle(vertexAt(Vec2(0.5f)), vertexAt(EdgePoint(sign * from)), vertexAt(EdgePoint(sign * to)),
                         texture);
    }
}
