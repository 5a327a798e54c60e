/*
 * Turns a string into characters that each carry their own weight and colour. Parse walks the
 * bytes and hands what lies between angle brackets to ApplyTag, which changes the bold depth or
 * the colour stack or adds a sprite; Add stamps the current state on each new character.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"

namespace {

/// Keeps a text full of stray "<" from being searched to its end for each of them.
constexpr size_t LONGEST_TAG = 128;

constexpr std::pair<std::string_view, uint32_t> NAMED_COLOURS[] = {
    {"red", 0xe8503f},    {"green", 0x6fbf4a},  {"blue", 0x3f8fe8},  {"yellow", 0xffb92e},
    {"orange", 0xff8a2e}, {"purple", 0x8d6fd1}, {"white", 0xffffff}, {"black", 0x000000},
};

/// What follows `prefix` in the tag, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::string_view value = Trim(tag.substr(prefix.size()));
    // The size test keeps a lone quote from being taken for both ends of a pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

std::optional<Colour> ReadColour(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLOURS) {
        if (EqualsIgnoreCase(name, value)) return Colour::Hex(rgb);
    }
    return Colour::Parse(value);
}

class Parser {
public:
    std::vector<RichCharacter> Parse(std::string_view text, bool readTags) {
        for (size_t position = 0; position < text.size();) {
            const bool mayBeTag = readTags && text[position] == '<';
            // Counts from the opening bracket: for a bold tag the length is 2, so the tag is one
            // character long and the position moves on by 3.
            const size_t length = mayBeTag ? text.substr(position, LONGEST_TAG).find('>') : text.npos;
            if (length != text.npos && ApplyTag(text.substr(position + 1, length - 1))) {
                position += length + 1;
            } else if (const char32_t code = DecodeUtf8(text, position); code >= U' ' || code == U'\n') {
                Add(code);
            } else if (code == U'\t') {
                Add(U' ');
            }
        }
        return std::move(characters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") {
            boldDepth++;
        } else if (tag == "/b") {
            // A stray closing tag is swallowed and cannot push the depth below zero, which would
            // cancel the next opening.
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag == "/color") {
            if (!colours.empty()) colours.pop_back();
        } else if (const auto colour = ReadColour(ValueAfter("color=", tag).value_or(""))) {
            colours.push_back(*colour);
        } else if (const auto name = ValueAfter("sprite name=", tag)) {
            // ShapedText tells sprites from glyphs by a name that is not empty, so a nameless one
            // adds nothing.
            if (!name->empty()) Add(RichCharacter::SPRITE).spriteName = *name;
        } else {
            return false;
        }
        return true;
    }

    RichCharacter& Add(char32_t code) {
        return characters.emplace_back(code, boldDepth > 0,
                                       colours.empty() ? std::nullopt : std::optional(colours.back()));
    }

    std::vector<RichCharacter> characters;
    std::vector<Colour> colours;
    int boldDepth = 0;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    return Parser().Parse(text, true);
}

std::vector<RichCharacter> ParsePlainText(std::string_view text) {
    return Parser().Parse(text, false);
}
