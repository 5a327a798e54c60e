#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"

/// One character of a text, with what the tags round it say.
struct RichCharacter {
    /// Stands for an inline sprite.
    static constexpr char32_t SPRITE = U'\uFFFC';

    char32_t code = 0;
    bool bold = false;
    /// None for the text's own colour.
    std::optional<Colour> colour;
    std::string spriteName;
};

/// Reads `<b>`, `<color=#rrggbb>` or `<color="red">`, and `<sprite name="...">`. An unclosed tag lasts to the end of
/// the text, and anything that is not one of these tags is shown as it is.
std::vector<RichCharacter> ParseRichText(std::string_view text);
std::vector<RichCharacter> ParsePlainText(std::string_view text);
