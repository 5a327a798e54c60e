#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"

/// A colour in 8-bit channels, not multiplied by its alpha.
struct Colour32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Colour32() = default;
    constexpr Colour32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    Colour32(const Colour& colour);
    bool operator==(const Colour32&) const = default;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Colour32 colour;
};

/// What all drawing is made of. It must be convex; a triangle repeats its last corner.
struct Quad {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vertex, 4> corners;
    /// None for plain colour. Whoever built the quad keeps the texture alive.
    const Texture* texture = nullptr;
};

/// Quads in some object's own space (y up), drawn first to last.
class Mesh {
public:
    void Clear() { quads.clear(); }
    bool IsEmpty() const { return quads.empty(); }

    void AddQuad(const Quad& quad) { quads.push_back(quad); }
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture);
    /// `uv.min` goes to the bottom left corner and `uv.max` to the top right.
    void AddTextured(const Texture* texture, const Rect& rect, const Rect& uv, Colour32 colour = {});
    /// A rectangle of plain colour.
    void AddRect(const Rect& rect, Colour32 colour = {});
    void AddSprite(const Sprite& sprite, const Rect& rect, Colour32 colour = {});
    /// Only `part` of the sprite, where (0, 0) to (1, 1) is all of it, stretched over `rect`.
    void AddSpritePart(const Sprite& sprite, const Rect& rect, const Rect& part, Colour32 colour = {});
    /// Nine-slice. `borderScale` is the mesh's units to one art pixel of the border; in a rectangle too small for
    /// them the corners shrink and keep their shape.
    void AddSlicedSprite(const Sprite& sprite, const Rect& rect, Colour32 colour = {}, float borderScale = 1);
    /// Repeats the sprite from the bottom left. `tileScale` is the mesh's units to one art pixel.
    void AddTiledSprite(const Sprite& sprite, const Rect& rect, Colour32 colour = {}, float tileScale = 1);

    std::vector<Quad> quads;
};
