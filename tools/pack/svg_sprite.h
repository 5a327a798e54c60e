#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"

/// A sprite's SVG file, and what its root element says about it.
struct SvgSprite {
    /// Throws `AssetError` for what is no SVG, or uses what sprites may not.
    static SvgSprite Read(std::string name, std::string text);

    /// Stretched to exactly that many pixels.
    Bitmap Render(int width, int height) const;

    std::string name;
    std::string text;
    /// In art pixels.
    glm::ivec2 size;
    /// From (0, 0), bottom left, to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    Border border;
};
