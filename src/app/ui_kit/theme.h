#pragma once

#include "engine/core/colour.h"
#include "engine/text/text_style.h"

namespace kit {

inline constexpr Colour INK = Colour::Hex(0x4a2a22);
inline constexpr Colour SOFT_INK = Colour::Hex(0x8a6450);
inline constexpr Colour WHITE = Colour::White();
inline constexpr Colour PAPER = Colour::Hex(0xfff8ec);
inline constexpr Colour WOOD = Colour::Hex(0xd99a5b);
inline constexpr Colour SKY = Colour::Hex(0x9fdcf0);
inline constexpr Colour TEAL = Colour::Hex(0x3fb3ab);
inline constexpr Colour GREEN = Colour::Hex(0x6fbf4a);
inline constexpr Colour GOLD = Colour::Hex(0xffb92e);
inline constexpr Colour RED = Colour::Hex(0xe8503f);
inline constexpr Colour PURPLE = Colour::Hex(0x8d6fd1);
inline constexpr Colour PINK = Colour::Hex(0xf2647f);
/// What lies over a scene behind a popup.
inline constexpr Colour DIM = Colour::Hex(0x2b1512, 0.62f);

/// The colour family of a button, ribbon, badge or bar. Go is for a screen's one main action, Quiet for the way out,
/// Gold for coins and rewards, Premium for gems and videos, Pink for lives and fever.
enum class Tone { Go, Gold, Danger, Premium, Teal, Pink, Quiet };

/// Between neighbours, and from the screen's edge.
inline constexpr float GAP = 24;
inline constexpr float MARGIN = 32;

/// A text style with its colour. Vary one where it is used: `kit::BODY.Left()`.
struct Font {
    TextStyle style;
    Colour colour;

    constexpr Font Left() const { return Aligned(TextAlign::Left); }
    constexpr Font Right() const { return Aligned(TextAlign::Right); }
    constexpr Font Coloured(Colour other) const { return {style, other}; }

    constexpr Font Aligned(TextAlign align) const {
        Font font = *this;
        font.style.align = align;
        return font;
    }

    constexpr Font Sized(float size) const {
        Font font = *this;
        font.style.outlineWidth *= size / style.size;
        font.style.shadowDrop *= size / style.size;
        font.style.size = size;
        return font;
    }
};

// Dark, for paper.
inline constexpr Font HEADING{{.size = 46}, INK};
inline constexpr Font STRONG{{.size = 36}, INK};
inline constexpr Font BODY{{.size = 36, .weight = FontWeight::Bold, .lineHeight = 1.35f}, INK};
inline constexpr Font CAPTION{{.size = 30, .weight = FontWeight::Bold}, SOFT_INK};

// White with an outline, for pictures and colours.
inline constexpr Font DISPLAY{{.size = 104, .outlineWidth = 10, .shadowDrop = 8}, WHITE};
inline constexpr Font TITLE{{.size = 56, .outlineWidth = 6, .shadowDrop = 4}, WHITE};
inline constexpr Font OUTLINED{{.size = 42, .outlineWidth = 5, .shadowDrop = 2}, WHITE};
inline constexpr Font OUTLINED_SMALL{{.size = 30, .outlineWidth = 4, .shadowDrop = 1}, WHITE};

/// The font that reads well on a tone.
constexpr Font FontOn(Tone tone, Font outlined = OUTLINED) {
    return tone == Tone::Quiet ? STRONG.Sized(outlined.style.size) : outlined;
}

} // namespace kit
