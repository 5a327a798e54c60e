/*
 * Checks that the typeface has a glyph for the characters of the texts in each language file. A
 * text is parsed as rich text, shaped in several font weights, and searched for glyphs that came
 * out missing.
 */
#include <fmt/format.h>

#include "check/checks.h"
#include "engine/core/engine.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace {

constexpr std::array WEIGHTS = {FontWeight::Medium, FontWeight::Bold, FontWeight::ExtraBold, FontWeight::Black};

/// Line breaks and the like are laid out, never drawn.
bool IsDrawn(char32_t code) {
    return code >= U' ' && code != RichCharacter::SPRITE;
}

/// The characters of the text that the typeface would draw as an empty box, each named once.
std::string MissingCharacters(const Font& font, const std::string& text) {
    // Kept as one string because each shaped glyph refers back to its character by index.
    std::u32string codes;
    for (const RichCharacter& character : ParseRichText(text)) {
        if (IsDrawn(character.code)) codes.push_back(character.code);
    }
    std::u32string missing;
    for (const Font::ShapedGlyph& glyph : font.Shape(codes)) {
        const char32_t code = codes[glyph.character];
        // Glyph 0 is what a font gives for a character it lacks.
        if (glyph.glyph == 0 && missing.find(code) == std::u32string::npos) missing.push_back(code);
    }
    std::string names;
    // Names code points in hexadecimal, padded to four digits, so é would read U+00E9.
    for (const char32_t code : missing) names += fmt::format("{}U+{:04X}", names.empty() ? "" : ", ", uint32_t(code));
    return names;
}

void CheckLanguage(const Place& place, const KeyedRecord& texts) {
    Fonts& fonts = Engine::Local<Fonts>();
    for (const auto& [key, text] : texts) {
        if (!text.IsText()) continue;
        for (const FontWeight weight : WEIGHTS) {
            const std::string missing = MissingCharacters(fonts.Get(weight), text.As<std::string>());
            // Stops at the first weight that fails, so one text gives one finding rather than one
            // for each weight.
            if (!place.Within(key).Expect(missing.empty(), "the typeface has no glyph for {0}", missing)) break;
        }
    }
}

} // namespace

void CheckGlyphs(Findings& findings) {
    for (const std::string& path : JsonFilesIn("text")) CheckFile(findings, path, CheckLanguage);
}
