/*
 * Parses a whole text as one number, first removing the blanks and plus sign that std::from_chars
 * rejects.
 */
#include "engine/core/numbers.h"

#include <charconv>

#include "engine/core/strings.h"

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // "+-5" keeps its plus and so fails, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12px".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars accepts "inf" and "nan" for floating types.
    if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

// The template's body is visible only here, so a further type needs its own line.
template std::optional<int32_t> ParseNumber(std::string_view);
template std::optional<uint32_t> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
