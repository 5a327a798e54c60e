#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <string>
#include <string_view>

/// std::hash, but text keys can be looked up by a string_view or a literal without a copy.
template <class Key>
struct KeyHash : std::hash<Key> {};
template <>
struct KeyHash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

/// Iterates in insertion order; replacing a value keeps its place. Iteration is read-only: change a value
/// through operator[], at() or iterator.value().
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, KeyHash<Key>, std::equal_to<>>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key, KeyHash<Key>, std::equal_to<>>;

/// The value under a key, or the fallback when the map has none.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? std::move(fallback) : found->second;
}
