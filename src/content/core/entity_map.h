#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/serialization/serialization_utils.h"

/// Records by id, in the order of their content list.
template <class T>
using EntityMap = OrderedMap<std::string, std::shared_ptr<T>>;

/// A repeated id replaces the earlier record and keeps its place.
template <class T>
EntityMap<T> CreateEntityDataMap(const std::vector<std::shared_ptr<T>>& records) {
    EntityMap<T> map;
    for (const auto& record : records) map.insert_or_assign(record->ID(), record);
    return map;
}

template <class T>
EntityMap<T> DeserializeEntityDataMap(const KeyedRecord& parent, std::string_view key) {
    return CreateEntityDataMap(Corvane::SerializationUtils::DeserializeObjectList<T>(parent, key));
}

/// The map's records that pass the test, in its order.
template <class T, class Predicate>
std::vector<std::shared_ptr<T>> EntitiesOf(const EntityMap<T>& map, Predicate isWanted) {
    std::vector<std::shared_ptr<T>> records;
    for (const auto& [id, record] : map) {
        if (isWanted(*record)) records.push_back(record);
    }
    return records;
}

template <class T>
std::vector<std::shared_ptr<T>> EntitiesOf(const EntityMap<T>& map) {
    return EntitiesOf(map, [](const T&) { return true; });
}

template <class T>
JsonList SerializeEntityDataMap(const EntityMap<T>& map) {
    return Corvane::SerializationUtils::SerializeObjectList(EntitiesOf(map));
}

void LogMissingEntity(const std::type_info& type, const std::string& id);

/// The record from the first map that holds the id. A miss is logged as an error and gives null.
template <class T, class... MoreMaps>
std::shared_ptr<T> FindEntity(const std::string& id, const EntityMap<T>& map, const MoreMaps&... more) {
    for (const EntityMap<T>* candidates : {&map, &more...}) {
        if (auto record = ValueOr(*candidates, id)) return record;
    }
    LogMissingEntity(typeid(T), id);
    return nullptr;
}
