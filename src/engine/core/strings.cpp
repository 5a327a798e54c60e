/*
 * Cuts, joins, trims and replaces text, changes ASCII case and converts between UTF-8 and UTF-16.
 * ToUtf16 calls DecodeUtf8 repeatedly, which moves the caller's position on, while ToUtf8 combines
 * surrogate pairs before AppendUtf8 encodes them. Neither direction rejects a lone surrogate. Trim
 * returns a view into its argument, so the original text must outlive the result.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyParts empty) {
    std::vector<std::string> parts;
    // Running up to and including the size yields the last empty part: "a," gives "a" and "" under
    // Keep, and empty text gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        // Comparing addresses finds the first part even when it is empty, so the separator after
        // it is kept.
        if (&part != parts.data()) joined += separator;
        joined += part;
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    // For blank text the substr below would get npos as its start and throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at 0 for ever. Inserted text is not searched again, so
    // replacing "a" with "aa" ends.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

// The position must lie inside the text. At least one byte is consumed per call, so a loop over
// the text ends.
char32_t DecodeUtf8(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a stray continuation byte; more than four fit no valid length.
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;

    // Keeps the lead's payload bits: E2 82 AC starts as 2, then grows to 0x82 and 0x20AC.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is not consumed, so E2 41 reads as U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xc0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (text[position++] & 0x3f);
    }
    constexpr char32_t LOWEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return character < LOWEST_OF_LENGTH[length] || character > 0x10ffff ? REPLACEMENT_CHARACTER : character;
}

void AppendUtf8(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t LEAD_BITS[] = {0, 0xc0, 0xe0, 0xf0};
    // The lead takes the topmost bits and the loop adds six per byte: 0xE9 becomes C3 A9.
    text += static_cast<char>(LEAD_BITS[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const char32_t character = DecodeUtf8(text, position);
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes D83D DE00. The low half needs no subtraction, as 0x10000 has no bits
            // in the lower ten.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Advancing i here consumes the low half too; a lone half is encoded as it is.
            character = 0x10000 + ((character - 0xd800) << 10) + (text[++i] - 0xdc00);
        }
        AppendUtf8(bytes, character);
    }
    return bytes;
}
