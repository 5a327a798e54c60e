/*
 * Reads a colour from hexadecimal text, where the count of digits after the '#' tells short from
 * long forms and whether the last digits are alpha.
 */
#include "engine/core/colour.h"

#include <charconv>

namespace {

constexpr uint32_t DoubleDigits(uint32_t rgb) {
    // Each product moves a digit to its byte and doubles it: 0xf80 gives 0xff0000 | 0x8800 | 0,
    // which is 0xff8800.
    return (rgb & 0xf00) * 0x1100 | (rgb & 0xf0) * 0x110 | (rgb & 0xf) * 0x11;
}

} // namespace

std::optional<Colour> Colour::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        case 3: return Hex(DoubleDigits(bits));
        case 4: return Hex(DoubleDigits(bits >> 4), float(bits & 0xf) / 15);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, float(bits & 0xff) / 255);
        default: return std::nullopt;
    }
}
