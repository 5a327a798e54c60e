/*
 * Builds meshes from quads, whose order in the list is the order they are drawn in. The sprite
 * methods go through `AddSpritePart`, which turns shares of the sprite into texture coordinates,
 * and end in `AddTextured`. Sliced and tiled sprites are laid out as a grid, with one such call
 * for each cell that shows.
 */
#include "engine/draw/mesh.h"

#include <algorithm>
#include <cmath>

namespace {

// The most art pixels of a sliced sprite that may be packed into the room meant for one.
constexpr float MAX_SQUEEZE = 1.5f;

uint8_t ToByte(float channel) {
    // The comparison also turns a NaN into 0. Values above 1 are held at 255, and 0.5 becomes 128.
    return channel > 0 ? static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

} // namespace

Colour32::Colour32(const Colour& colour)
    : r(ToByte(colour.r)), g(ToByte(colour.g)), b(ToByte(colour.b)), a(ToByte(colour.a)) {}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture) {
    quads.push_back({{a, b, c, c}, texture});
}

void Mesh::AddTextured(const Texture* texture, const Rect& rect, const Rect& uv, Colour32 colour) {
    quads.push_back({{Vertex{rect.min, uv.min, colour},
                      {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, colour},
                      {rect.max, uv.max, colour},
                      {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, colour}},
                     texture});
}

void Mesh::AddRect(const Rect& rect, Colour32 colour) {
    AddTextured(nullptr, rect, {}, colour);
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Colour32 colour) {
    AddSpritePart(sprite, rect, {{0, 0}, {1, 1}}, colour);
}

void Mesh::AddSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, Colour32 colour) {
    AddTextured(&sprite.GetTexture(), rect, {sprite.UvAt(part.min), sprite.UvAt(part.max)}, colour);
}

void Mesh::AddSlicedSprite(const Sprite& sprite, const Rect& rect, Colour32 colour, float borderScale) {
    if (rect.IsEmpty()) return;
    const Border& border = sprite.GetBorder();
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    for (int axis : {0, 1}) {
        const float margins = low[axis] + high[axis];
        // One scale serves both axes, which keeps the corners' shape. Margins of 20 and 20 in a
        // width of 30 bring a scale of 1 down to 0.75.
        if (margins > 0) borderScale = std::min(borderScale, rect.Size()[axis] / margins);
    }

    const Vec2 innerMin = rect.min + low * borderScale;
    // The maximum keeps the far cut from landing before the near one through rounding when the
    // margins fill the rectangle.
    const Vec2 cuts[] = {rect.min, innerMin, glm::max(innerMin, rect.max - high * borderScale), rect.max};
    const Vec2 parts[] = {{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), {1, 1}};
    for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 3; column++) {
            auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // A margin of 0, or a middle with no room left, makes an empty cell.
            if (cell(cuts).IsEmpty()) continue;
            // A short middle is cut and not squeezed, which a graphics card would answer by blurring it both ways.
            Rect part = cell(parts);
            // Take a sprite 100 wide with margins of 10, at a scale of 1, and a middle cell 40
            // wide. The part would run from 0.1 to 0.9, but is cut at 0.1 + 1.5 * 40 / 100 = 0.7.
            // Corner cells are never cut, as they have just the room their pixels need.
            part.max = glm::min(part.max, part.min + MAX_SQUEEZE * cell(cuts).Size() / (borderScale * sprite.Size()));
            AddSpritePart(sprite, cell(cuts), part, colour);
        }
    }
}

void Mesh::AddTiledSprite(const Sprite& sprite, const Rect& rect, Colour32 colour, float tileScale) {
    const Vec2 tile = sprite.Size() * tileScale;
    // Guards the divisions by `tile` below.
    if (tile.x <= 0 || tile.y <= 0) return;
    // Rounded up so that a partial tile fills the rest: a width of 250 with tiles of 100 makes
    // three columns, and the last shows the left half of the sprite.
    const Vec2 counts = glm::ceil(rect.Size() / tile);
    for (int row = 0; row < counts.y; row++) {
        for (int column = 0; column < counts.x; column++) {
            const Rect cell{rect.min + tile * Vec2(column, row),
                            glm::min(rect.max, rect.min + tile * Vec2(column + 1, row + 1))};
            AddSpritePart(sprite, cell, {{0, 0}, cell.Size() / tile}, colour);
        }
    }
}
