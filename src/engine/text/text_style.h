#pragma once

#include "engine/core/colour.h"

enum class FontWeight { Medium, Bold, ExtraBold, Black };
enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in canvas pixels.
struct TextStyle {
    float size = 36;
    /// A text too big for its rectangle shrinks, down to this share of `size`. 1 never shrinks.
    float minScale = 0.5f;
    FontWeight weight = FontWeight::ExtraBold;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// From one baseline to the next, as a multiple of the size.
    float lineHeight = 1.25f;
    /// How far the outline reaches beyond the letters. It shrinks with them, as does the shadow.
    float outlineWidth = 0;
    Colour outlineColour = Colour::Hex(0x4a2a22);
    /// How far below the letters a second copy of the outline lies.
    float shadowDrop = 0;
    /// Off for what the player types: tags are then shown as they are.
    bool richText = true;
};
