#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ordered.h"

// Small operations on the maps and lists of shared records that the data manager answers from.

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

/// A miss logs the error, with the id as {0}, and gives null.
template <class Map>
typename Map::mapped_type FindOrLog(const Map& map, const std::string& id, std::string_view error) {
    auto record = ValueOr(map, id);
    if (!record) Log::Error(error, id);
    return record;
}

/// The map's records that are a T and pass the test, in order.
template <class T, class Map, class Test>
std::vector<std::shared_ptr<T>> RecordsWhere(const Map& map, Test test) {
    std::vector<std::shared_ptr<T>> records;
    for (const auto& entry : map) {
        auto record = std::dynamic_pointer_cast<T>(entry.second);
        if (record && test(*record)) records.push_back(std::move(record));
    }
    return records;
}

/// Ascending by the records' own CompareTo. Equal ones keep their order.
template <class T>
std::vector<std::shared_ptr<T>> Sorted(const std::vector<std::shared_ptr<T>>& records) {
    const auto isBefore = [](const auto& a, const auto& b) {
        if constexpr (requires { a->CompareTo(b.get()); }) {
            return a->CompareTo(b.get()) < 0;
        } else {
            return a->CompareTo(*b) < 0;
        }
    };
    std::vector<std::shared_ptr<T>> sorted;
    for (const auto& record : records) sorted.insert(std::ranges::upper_bound(sorted, record, isBefore), record);
    return sorted;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}
