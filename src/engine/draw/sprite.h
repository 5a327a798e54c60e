#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

class Texture;

/// Art pixels (the pixels of a 1920x1080 picture) to one world unit.
inline constexpr float PIXELS_PER_UNIT = 100;

/// The margins of a nine-slice sprite, which keep their size when it is stretched. In art pixels.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A named piece of a texture, which it keeps alive. It never changes, and is passed about as a `SpritePtr`.
class Sprite {
public:
    /// `area` is in art pixels from the texture's top left, y down; `pivot` runs from (0, 0), bottom left, to (1, 1).
    Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect area, Vec2 pivot = {0.5f, 0.5f},
           Border border = {});

    const std::string& Name() const { return name; }
    const Texture& GetTexture() const { return *texture; }
    /// In art pixels.
    Vec2 Size() const { return size; }
    Vec2 Pivot() const { return pivot; }
    const Border& GetBorder() const { return border; }
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

    /// The sprite's rectangle about its pivot, in art pixels.
    Rect PixelBounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The same in world units.
    Rect Bounds() const;
    /// The texture coordinates of a point that runs from (0, 0), bottom left, to (1, 1), top right.
    Vec2 UvAt(Vec2 point) const { return {uvOrigin.x + point.x * uvSpan.x, uvOrigin.y + point.y * uvSpan.y}; }

private:
    std::string name;
    std::shared_ptr<const Texture> texture;
    Vec2 size;
    Vec2 pivot;
    Border border;
    Vec2 uvOrigin;
    Vec2 uvSpan;
};

using SpritePtr = std::shared_ptr<const Sprite>;
