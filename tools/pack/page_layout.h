#pragma once

#include <vector>

#include "pack/svg_sprite.h"

/// Sprites laid out on one page, in art pixels from its top left.
struct PageLayout {
    /// Corners lie on multiples of this, so that they fall on whole pixels at every scale that is rendered. It is also
    /// the margin round each sprite.
    static constexpr int CELL = 6;

    struct Item {
        SvgSprite sprite;
        glm::ivec2 corner;
    };

    /// On as few pages as hold them, each no larger than it need be.
    static std::vector<PageLayout> Of(std::vector<SvgSprite> sprites);

    glm::ivec2 size;
    std::vector<Item> items;
};
