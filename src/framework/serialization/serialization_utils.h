#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered.h"
#include "engine/json/json_value.h"
#include "framework/serialization/serializable.h"

/// The rules by which every record reads its keys. A value that cannot be converted throws `JsonError`; a list or
/// nested record that is absent or null is logged and reads as empty. Vectors, colours and spreadsheet cells have
/// headers of their own beside this one.
namespace Corvane::inline Serialization::SerializationUtils {

template <class T>
T DeserializeValue(const JsonValue& value) {
    return value.As<T>();
}

/// For a key with a default. A key that holds null is converted like any other, not replaced by the fallback.
template <class T>
T GetValueForKey(const KeyedRecord& record, std::string_view key, T fallback) {
    return record.Get<T>(key, std::move(fallback));
}

/// For a key that the files always hold. When it is absent all the same, the type's default, and no log.
template <class T>
T AssertValueForKey(const KeyedRecord& record, std::string_view key) {
    return record.Get<T>(key);
}

template <class T>
T GetValue(const JsonList& values, int index, T fallback) {
    if (index < 0 || index >= std::ssize(values) || values[index].IsNull()) return fallback;
    return values[index].As<T>();
}

/// Whether the element exists and is neither null nor an empty text.
bool HasValue(const JsonList& values, int index);
bool IsEmptyCell(const JsonValue& value);

/// The list or nested record under the key, not copied.
const JsonList& RequireList(const KeyedRecord& record, std::string_view key);
const KeyedRecord& RequireRecord(const KeyedRecord& record, std::string_view key);

template <class T>
std::vector<T> ConvertObjectList(const JsonList& values) {
    std::vector<T> converted;
    converted.reserve(values.size());
    for (const JsonValue& value : values) converted.push_back(value.As<T>());
    return converted;
}

template <class T>
std::vector<T> DeserializeList(const KeyedRecord& record, std::string_view key) {
    return ConvertObjectList<T>(RequireList(record, key));
}

template <class TKey, class TValue>
OrderedMap<TKey, TValue> DeserializeDictionary(const KeyedRecord& record, std::string_view key) {
    OrderedMap<TKey, TValue> map;
    for (const auto& [name, value] : RequireRecord(record, key)) {
        map.insert_or_assign(JsonValue(name).As<TKey>(), value.template As<TValue>());
    }
    return map;
}

template <class T>
T CreateSerializedObject(const KeyedRecord& record) {
    T object;
    object.Deserialize(record);
    return object;
}

template <class T>
T CreateSerializedObject(const KeyedRecord& parent, std::string_view key) {
    return CreateSerializedObject<T>(RequireRecord(parent, key));
}

/// For a nested record that may be left out.
template <class T>
std::optional<T> CreateSerializedObjectIfPresent(const KeyedRecord& parent, std::string_view key) {
    if (!parent.Contains(key)) return std::nullopt;
    return CreateSerializedObject<T>(parent, key);
}

template <class T>
std::shared_ptr<T> CreateSharedObject(const KeyedRecord& record) {
    auto object = std::make_shared<T>();
    object->Deserialize(record);
    return object;
}

template <class T>
std::vector<std::shared_ptr<T>> DeserializeObjectList(const KeyedRecord& record, std::string_view key) {
    const JsonList& elements = RequireList(record, key);
    std::vector<std::shared_ptr<T>> objects;
    objects.reserve(elements.size());
    for (const JsonValue& element : elements) objects.push_back(CreateSharedObject<T>(element.AsRecord()));
    return objects;
}

/// Takes any sequence of records, or of pointers to records; null pointers are left out.
template <class Sequence>
JsonList SerializeObjectEnumerable(Sequence&& objects, size_t expectedCount) {
    JsonList list;
    list.reserve(expectedCount);
    for (const auto& object : objects) {
        if constexpr (requires { object.Serialize(); }) {
            list.emplace_back(object.Serialize());
        } else if (object) {
            list.emplace_back(object->Serialize());
        }
    }
    return list;
}

template <class List>
JsonList SerializeObjectList(const List& objects) {
    return SerializeObjectEnumerable(objects, objects.size());
}

/// Writes an optional or a pointer under the key, and nothing when it is empty.
template <class Optional>
void SerializeIfPresent(KeyedRecord& record, std::string_view key, const Optional& object) {
    if (object) record.Set(key, object->Serialize());
}

} // namespace Corvane::inline Serialization::SerializationUtils
