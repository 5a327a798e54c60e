/*
 * Tests whether list elements hold anything, and fetches required lists and nested records,
 * logging the key when one is absent or null.
 */
#include "framework/serialization/serialization_utils.h"

#include "engine/core/log.h"

namespace Corvane::inline Serialization::SerializationUtils {
namespace {

bool IsAbsentOrNull(const KeyedRecord& record, std::string_view key) {
    const JsonValue* value = record.Find(key);
    return !value || value->IsNull();
}

} // namespace

bool HasValue(const JsonList& values, int index) {
    // The range test must come first, as the later ones index the list.
    return index >= 0 && index < std::ssize(values) && !values[index].IsNull() && !IsEmptyCell(values[index]);
}

bool IsEmptyCell(const JsonValue& value) {
    return value.IsText() && value.As<std::string>().empty();
}

const JsonList& RequireList(const KeyedRecord& record, std::string_view key) {
    // Logging does not end the read: the call below still runs and gives an empty list.
    if (IsAbsentOrNull(record, key)) Log::Error("Deserialization of list with key {0} failed.", key);
    return record.ListAt(key);
}

const KeyedRecord& RequireRecord(const KeyedRecord& record, std::string_view key) {
    if (IsAbsentOrNull(record, key)) Log::Error("Deserialzation of dictionary with key {0} failed.", key);
    return record.RecordAt(key);
}

} // namespace Corvane::inline Serialization::SerializationUtils
