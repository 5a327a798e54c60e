#pragma once

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"

/// Flags, lists and names of `enum class` types.
namespace Corvane::inline Core::EnumUtils {

/// True when every bit of `flag` is set in `value`, and so always for a flag of 0.
template <class T>
constexpr bool HasFlag(T value, T flag) {
    return (static_cast<int64_t>(flag) & ~static_cast<int64_t>(value)) == 0;
}

/// Every member, in ascending order.
template <class T>
std::vector<T> GetElementArray() {
    std::vector<T> members;
    for (size_t value = 0; value < ENUM_NAMES<T>.size(); ++value) {
        if (!ENUM_NAMES<T>[value].empty()) members.push_back(static_cast<T>(value));
    }
    return members;
}

template <class T>
int GetLength() {
    return static_cast<int>(GetElementArray<T>().size());
}

/// The member with that name or number. Throws `std::invalid_argument` for any other text.
template <class T>
T Parse(std::string_view text, bool ignoreCase = false) {
    if (auto member = EnumFromName<T>(text, ignoreCase)) return *member;

    std::underlying_type_t<T> number{};
    auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end()) return static_cast<T>(number);
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

/// The member whose value is drawn from `min` up to, but without, `max`. Every such value must have a member.
template <class T>
T RandomElement(int min, int max) {
    int value = Random::Range(min, max);
    if (value < 0 || value >= std::ssize(ENUM_NAMES<T>) || ENUM_NAMES<T>[value].empty()) {
        throw std::invalid_argument("No member has the value " + std::to_string(value) + ".");
    }
    return static_cast<T>(value);
}

template <class T>
T RandomElement(int max = GetLength<T>()) {
    return RandomElement<T>(0, max);
}

} // namespace Corvane::inline Core::EnumUtils
