/*
 * Fills patterns and writes numbers in the styles they ask for. FormatList gives the pattern to
 * Fill, which copies the plain text and sends each item to FormatNumber. A number with a known
 * style passes through ParseStyle, then FixedDigits, which rounds it, then Arrange, which pads,
 * groups and trims the digits. Other numbers go to Plain, and text ignores its style. FixedDigits
 * writes '.' as the mark, and Arrange puts in the language's symbols last.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace {

// Keeps a letter style such as "f4000000" from asking for millions of digits.
constexpr size_t MAX_DIGITS = 20;

struct NumberStyle {
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    // A picture is split at its first point: "#,##0.0#" gives at least one whole digit, grouping,
    // and one to two decimals.
    if (!style.empty() && style.find_first_not_of("0#.,") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        return NumberStyle{.leastWholeDigits = size_t(std::ranges::count(whole, '0')),
                           .leastDecimals = size_t(std::ranges::count(decimals, '0')),
                           .mostDecimals = std::min(decimals.size(), MAX_DIGITS),
                           .grouped = whole.find(',') != std::string_view::npos};
    }
    if (style.empty()) return std::nullopt;
    const auto given = ParseNumber<uint32_t>(style.substr(1));
    // Without a readable count the styles n, f and p have two decimals, while d falls back to one
    // whole digit.
    const size_t digits = std::min<size_t>(given.value_or(2), MAX_DIGITS);
    switch (style[0]) {
        case 'n':
        case 'N': return NumberStyle{1, digits, digits, true, false};
        case 'f':
        case 'F': return NumberStyle{1, digits, digits, false, false};
        case 'p':
        case 'P': return NumberStyle{1, digits, digits, true, true};
        case 'd':
        case 'D': return NumberStyle{given ? std::max<size_t>(digits, 1) : 1, 0, 0, false, false};
        default: return std::nullopt;
    }
}

/// The number with exactly the style's greatest count of decimals.
template <class Number>
std::string FixedDigits(Number number, const NumberStyle& style) {
    if constexpr (std::is_integral_v<Number>) {
        // An integer is multiplied by 100 as text, which cannot overflow. Zero is left alone, or
        // it would become "000".
        const bool scaled = style.percent && number != 0;
        return fmt::format("{}{}.{}", number, scaled ? "00" : "", std::string(style.mostDecimals, '0'));
    } else {
        // Going through the shortest text makes 0.145f the 0.145 that was meant, not 0.14499999.
        const double value = ParseNumber<double>(fmt::format("{}", number)).value_or(0);
        const double unit = std::pow(10.0, double(style.mostDecimals));
        // The tiny factor lifts products that land just below a half: 1.005 * 100 comes out as
        // 100.49999999999999, but lifted it passes 100.5 and rounds to 101, which gives 1.01.
        const double steps = std::round(value * (style.percent ? 100 : 1) * unit * (1 + 1e-15));
        // Replacing a zero drops the sign of -0.0, so -0.001 in "F2" reads "0.00". The '#' keeps
        // the point even without decimals.
        return fmt::format("{:#.{}f}", steps == 0 ? 0.0 : steps / unit, style.mostDecimals);
    }
}

std::string Arrange(std::string_view digits, const NumberStyle& style, const NumberSymbols& symbols) {
    const bool negative = digits.starts_with('-');
    digits.remove_prefix(negative ? 1 : 0);
    const size_t point = std::min(digits.find('.'), digits.size());
    std::string whole(digits.substr(0, point));
    std::string_view decimals = digits.substr(std::min(point + 1, digits.size()));

    // A lone zero counts as no digits, so "#.00" writes 0.5 as ".50". A style that wants a whole
    // digit gets the zero back from the padding.
    if (whole == "0") whole.clear();
    if (whole.size() < style.leastWholeDigits) whole.insert(0, style.leastWholeDigits - whole.size(), '0');
    // Going from the right keeps the places still to come unshifted: 1234567 is split at 4, then
    // at 1, and becomes 1,234,567.
    for (size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, symbols.group);
    while (decimals.size() > style.leastDecimals && decimals.ends_with('0')) decimals.remove_suffix(1);
    return fmt::format("{}{}{}{}{}", negative ? "-" : "", whole, decimals.empty() ? "" : symbols.decimal, decimals,
                       style.percent ? symbols.percent : "");
}

/// The shortest exact text of a number, with the language's decimal mark.
template <class Number>
std::string Plain(Number number, const NumberSymbols& symbols) {
    std::string text = fmt::format("{}", number);
    if constexpr (std::is_floating_point_v<Number>) {
        if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, symbols.decimal);
    }
    return text;
}

std::optional<std::string> Fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                                const NumberSymbols& symbols) {
    std::string text;
    for (size_t brace; (brace = pattern.find_first_of("{}")) != std::string_view::npos;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        // Doubled braces are tested before items, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
            continue;
        }
        const size_t close = pattern.find('}');
        // A close of 0 is a single '}' with no item before it; npos is an item that never ends.
        if (close == 0 || close == std::string_view::npos) return std::nullopt;
        const std::string_view item = pattern.substr(1, close - 1);
        const size_t colon = std::min(item.find(':'), item.size());
        const auto index = ParseNumber<uint32_t>(item.substr(0, colon));
        if (!index || *index >= arguments.size()) return std::nullopt;
        text += FormatNumber(arguments.begin()[*index], item.substr(std::min(colon + 1, item.size())), symbols);
        pattern.remove_prefix(close + 1);
    }
    return text.append(pattern);
}

} // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view style, const NumberSymbols& symbols) {
    return std::visit(
        [&]<class Value>(Value value) {
            if constexpr (std::is_arithmetic_v<Value>) {
                // An unknown style is no error: like the empty one, it leads to the plain form.
                if (const auto parsed = ParseStyle(style))
                    return Arrange(FixedDigits(value, *parsed), *parsed, symbols);
                return Plain(value, symbols);
            }
            return fmt::format("{}", value);
        },
        number.value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const NumberSymbols& symbols) {
    if (auto text = Fill(pattern, arguments, symbols)) return std::move(*text);
    Log::Error("Malformed format text: {0}", pattern);
    return std::string(pattern);
}
