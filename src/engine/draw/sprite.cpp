/*
 * Works out a sprite's place in its texture once, on construction, and its bounds in world units
 * on request.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/texture.h"

// `texture` and `size` must stay declared before the two uv members, which read them. Texture y
// runs down, so the origin is the area's lower edge and the span is negative: rows 0 to 50 of 100
// run from 0.5 to 0.
Sprite::Sprite(std::string name, std::shared_ptr<const Texture> page, Rect area, Vec2 pivot, Border border)
    : name(std::move(name)),
      texture(std::move(page)),
      size(area.Size()),
      pivot(pivot),
      border(border),
      uvOrigin(Vec2(area.min.x, area.max.y) / texture->Size()),
      uvSpan(Vec2(size.x, -size.y) / texture->Size()) {}

Rect Sprite::Bounds() const {
    const Rect pixels = PixelBounds();
    return {pixels.min / PIXELS_PER_UNIT, pixels.max / PIXELS_PER_UNIT};
}
