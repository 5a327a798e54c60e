#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// One value handed to Format. It only borrows text, so it must not outlive the call.
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(const char& letter) : value(std::string_view(&letter, 1)) {}
    FormatArgument(bool truth) : value(std::string_view(truth ? "True" : "False")) {}
    FormatArgument(std::signed_integral auto number) : value(int64_t{number}) {}
    FormatArgument(std::unsigned_integral auto number) : value(uint64_t{number}) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}

    std::variant<std::string_view, int64_t, uint64_t, float, double> value;
};

/// How a language writes numbers. The default is the form of files, logs and analytics, the same in every language.
struct NumberSymbols {
    std::string decimal = ".";
    /// Between groups of three digits.
    std::string group = ",";
    /// Put after the number, with any space that the language puts before it.
    std::string percent = "%";
};

/// A number in a style: "n0" 1,234; "F1" 1234.5; "P0" 25%; "D2" 07; or a picture of digits such as "00",
/// "#.00" or "0.#". The empty style gives the shortest exact text. Halves round away from zero.
std::string FormatNumber(const FormatArgument& number, std::string_view style = {}, const NumberSymbols& symbols = {});

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const NumberSymbols& symbols = {});

/// Fills in "{0}" and "{1:n0}"; "{{" and "}}" stand for braces. Translations are patterns too, so a malformed one
/// is logged and comes back as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// As `Format`, with the numbers written in those symbols.
template <class... Args>
std::string FormatIn(const NumberSymbols& symbols, std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...}, symbols);
}
