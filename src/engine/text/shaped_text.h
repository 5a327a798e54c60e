#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_style.h"

/// A text turned into glyphs and inline sprites, ready to be broken into lines of any width. Lengths are in ems, so
/// none of it depends on the size that the text is set at.
class ShapedText {
public:
    /// The height of an inline sprite.
    static constexpr float SPRITE_HEIGHT = 1.15f;

    struct Item {
        enum class Kind { Glyph, Sprite, Space, NewLine };

        Kind kind = Kind::Glyph;
        float advance = 0;
        LineBreak breakBefore = LineBreak::Never;
        FontWeight weight = {};
        uint32_t glyph = 0;
        Vec2 offset;
        std::optional<Colour> colour;
        SpritePtr sprite;
    };

    /// The items from `first` up to `end`; the width leaves out trailing spaces.
    struct Line {
        size_t first;
        size_t end;
        float width;
    };

    struct Lines {
        std::vector<Line> lines;
        float widest = 0;
        /// `Never` when some word was wider than a whole line, and had to be split.
        LineBreak worstBreak = LineBreak::Good;
    };

    ShapedText() = default;
    ShapedText(std::string_view text, const TextStyle& style);

    const std::vector<Item>& Items() const { return items; }
    Lines BreakIntoLines(float maxWidth) const;

private:
    Line NextLine(size_t first, float maxWidth, LineBreak& worstBreak) const;

    std::vector<Item> items;
};
