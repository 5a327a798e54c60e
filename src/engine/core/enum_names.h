#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an `enum class`, as its declaration spells them. Files store enums by name, so renaming a member
// changes the file format. Only members with the values 0 to 31 have names.

namespace enum_names_detail {

inline constexpr size_t MAX_MEMBERS = 32;

/// The compiler ends this function's signature in "Scope::Name]" for a member, and in "(Scope)7]" for any other value.
template <auto Value>
constexpr auto NameOf() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    size_t lastSeparator = signature.find_last_of(": )");
    return signature[lastSeparator] == ')' ? std::string_view() : signature.substr(lastSeparator + 1);
}

template <class E, size_t... Values>
constexpr std::array<std::string_view, MAX_MEMBERS> NamesOf(std::index_sequence<Values...>) {
    return {NameOf<static_cast<E>(Values)>()...};
}

std::optional<size_t> FindName(const std::array<std::string_view, MAX_MEMBERS>& names, std::string_view name,
                               bool ignoreCase);

} // namespace enum_names_detail

/// The name of each value of `E`, indexed by value; empty where no member has that value.
template <class E>
    requires std::is_enum_v<E>
inline constexpr auto ENUM_NAMES =
    enum_names_detail::NamesOf<E>(std::make_index_sequence<enum_names_detail::MAX_MEMBERS>());

/// The member's name, or its number when it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    auto index = static_cast<size_t>(value);
    if (index < ENUM_NAMES<E>.size() && !ENUM_NAMES<E>[index].empty()) return std::string(ENUM_NAMES<E>[index]);
    return std::to_string(static_cast<long long>(value));
}

template <class E>
    requires std::is_enum_v<E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = true) {
    auto index = enum_names_detail::FindName(ENUM_NAMES<E>, name, ignoreCase);
    return index ? std::optional(static_cast<E>(*index)) : std::nullopt;
}
