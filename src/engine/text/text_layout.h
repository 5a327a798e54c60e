#pragma once

#include <span>
#include <vector>

#include "engine/text/shaped_text.h"

/// A shaped text set in a rectangle: wrapped, shrunk to fit and aligned. It knows nothing of the screen; only the
/// mesh made from it does.
class TextLayout {
public:
    struct Character {
        /// False for spaces and line ends.
        bool isVisible = false;
        /// As wide as the character's advance, and as high as its line.
        Rect quad;
        float baseline = 0;
    };

    TextLayout() = default;
    /// A rectangle with no width or no height sets no limit in that direction.
    TextLayout(const ShapedText& text, const TextStyle& style, const Rect& rect);

    /// The room that the text needs at its full size, without wrapping and when wrapped to `width`.
    static float PreferredWidth(const ShapedText& text, const TextStyle& style);
    static float PreferredHeight(const ShapedText& text, const TextStyle& style, float width);

    /// One for each item of the shaped text.
    std::span<const Character> Characters() const { return characters; }
    const Rect& Bounds() const { return bounds; }
    /// The size after shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }
    /// Whether it is too big for its rectangle even at its smallest.
    bool Overflows() const { return overflows; }

private:
    void Place(const ShapedText& text, const ShapedText::Lines& lines, const TextStyle& style, const Rect& rect);

    std::vector<Character> characters;
    Rect bounds;
    float fontSize = 0;
    int lineCount = 0;
    bool overflows = false;
};
