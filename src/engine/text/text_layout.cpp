#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/font.h"

namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// Forgives the rounding in a rectangle that was made to the text's own preferred size.
constexpr float SLACK = 0.5f;
/// Sizes are tried in steps of this share, so that shrunk labels have glyphs in common.
constexpr float SHRINK_STEP = 0.05f;
constexpr int BALANCING_STEPS = 6;

float LimitOf(float length) {
    return length > 0 ? length + SLACK : UNLIMITED;
}

/// The text in a rectangle at one of the sizes it may take.
struct Attempt {
    Attempt(const ShapedText& text, const TextStyle& style, Vec2 room, float scale) : size(style.size * scale) {
        const float width = (LimitOf(room.x) - 2 * style.outlineWidth * scale) / size;
        lines = text.BreakIntoLines(style.wrap ? width : UNLIMITED);
        // The space above the first line and below the last may stick out.
        const float height = (static_cast<float>(lines.lines.size()) - 1) * style.lineHeight + 1;
        fits = lines.worstBreak != LineBreak::Never && lines.widest <= width && height * size <= LimitOf(room.y);
    }

    float size;
    ShapedText::Lines lines;
    bool fits;
};

/// The same number of lines, as even in length as they can be, so that no word is left alone on the last.
ShapedText::Lines Balanced(const ShapedText& text, ShapedText::Lines lines) {
    float tooNarrow = lines.widest / 2;
    for (int step = 0; step < BALANCING_STEPS; step++) {
        const float width = (tooNarrow + lines.widest) / 2;
        ShapedText::Lines narrower = text.BreakIntoLines(width);
        if (narrower.lines.size() == lines.lines.size() && narrower.worstBreak >= lines.worstBreak) {
            lines = std::move(narrower);
        } else {
            tooNarrow = width;
        }
    }
    return lines;
}

/// 0, a half and 1 for the three values of either alignment.
template <class Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, const Rect& rect) {
    if (text.Items().empty() || !(style.size > 0)) return;
    const float minScale = std::max(style.minScale, SHRINK_STEP);
    Attempt attempt(text, style, rect.Size(), 1);
    for (int step = 1; !attempt.fits && attempt.size > style.size * minScale; step++) {
        attempt = Attempt(text, style, rect.Size(), std::max(minScale, 1 - static_cast<float>(step) * SHRINK_STEP));
    }
    if (style.wrap && style.align == TextAlign::Centre && attempt.lines.lines.size() > 1) {
        attempt.lines = Balanced(text, std::move(attempt.lines));
    }
    fontSize = attempt.size;
    lineCount = static_cast<int>(attempt.lines.lines.size());
    overflows = !attempt.fits;
    Place(text, attempt.lines, style, rect);
}

void TextLayout::Place(const ShapedText& text, const ShapedText::Lines& lines, const TextStyle& style,
                       const Rect& rect) {
    const float lineHeight = style.lineHeight * fontSize;
    const float margin = style.outlineWidth * fontSize / style.size;
    float top = rect.max.y - (rect.Height() - lineHeight * lineCount) * ShareOf(style.verticalAlign);
    for (const ShapedText::Line& line : lines.lines) {
        const float width = line.width * fontSize;
        const float baseline = top - (lineHeight + Font::CAP_HEIGHT * fontSize) / 2;
        float pen = rect.min.x + margin + (rect.Width() - 2 * margin - width) * ShareOf(style.align);
        const Rect lineBox{{pen, top - lineHeight}, {pen + width, top}};
        bounds = characters.empty() ? lineBox : bounds.Union(lineBox);

        for (const ShapedText::Item& item : std::span(text.Items()).subspan(line.first, line.end - line.first)) {
            using enum ShapedText::Item::Kind;
            const float end = pen + item.advance * fontSize;
            characters.push_back(
                {item.kind == Glyph || item.kind == Sprite, {{pen, lineBox.min.y}, {end, top}}, baseline});
            pen = end;
        }
        top -= lineHeight;
    }
}

float TextLayout::PreferredWidth(const ShapedText& text, const TextStyle& style) {
    if (text.Items().empty()) return 0;
    return text.BreakIntoLines(UNLIMITED).widest * style.size + 2 * style.outlineWidth;
}

float TextLayout::PreferredHeight(const ShapedText& text, const TextStyle& style, float width) {
    const size_t lineCount = Attempt(text, style, {width, 0}, 1).lines.lines.size();
    return static_cast<float>(lineCount) * style.lineHeight * style.size;
}
