#include "engine/core/colour.h"

#include <charconv>

std::optional<Colour> Colour::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        case 3: return Hex((bits & 0xf00) * 0x1100 | (bits & 0xf0) * 0x110 | (bits & 0xf) * 0x11);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, float(bits & 0xff) / 255);
        default: return std::nullopt;
    }
}
