#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"

/// Checked access to anything with a size and an index. Asking an empty list for an element is a programming error,
/// and throws `std::out_of_range`.
namespace Corvane::inline Core::ListUtils {

template <class List>
bool IsNullOrEmpty(const List& list) {
    return std::empty(list);
}

template <class List>
bool HasIndex(const List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
auto& First(List&& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot get the first element of an empty list.");
    return list[0];
}

template <class List>
auto& Last(List&& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot get the last element of an empty list.");
    return list[std::size(list) - 1];
}

template <class List>
auto& RandomElement(List&& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot get random element of empty list.");
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

/// Every order is equally likely.
template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i + 1)]);
}

} // namespace Corvane::inline Core::ListUtils

namespace Corvane::inline Core::PNExtensions {

/// The first of a list of shared pointers that points at a `Wanted`, or null. The list must not be empty.
template <class Wanted, class List>
std::shared_ptr<Wanted> FirstOfType(const List& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot get the first element of an empty list.");
    for (const auto& element : list) {
        if (auto wanted = std::dynamic_pointer_cast<Wanted>(element)) return wanted;
    }
    return nullptr;
}

} // namespace Corvane::inline Core::PNExtensions
