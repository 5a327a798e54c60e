#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// Animation data refers to its own parts by index. These two turn names into indices while it is read.

template <class T, class Value, class Projection = std::identity>
std::optional<size_t> IndexOf(const std::vector<T>& table, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(table, value, projection);
    return found == table.end() ? std::nullopt : std::optional<size_t>(found - table.begin());
}

/// The value's index, after adding it if it is new.
template <class T>
size_t Intern(std::vector<T>& table, const std::type_identity_t<T>& value) {
    if (const auto index = IndexOf(table, value)) return *index;
    table.push_back(value);
    return table.size() - 1;
}
