/*
 * Keeps a JSON object as a vector of key and value pairs searched from the front, so lookup is
 * linear and iteration follows insertion. `Set` looks a key up before appending, which keeps keys
 * unique, while `FromUniqueEntries` leaves that to its caller. `ListAt` and `RecordAt` read
 * through `Find` and rethrow a conversion error with the key in front.
 */
#include <algorithm>

#include "engine/json/json_value.h"

// Defaulted here, not in the header, because `JsonValue` is still incomplete where the class is
// declared.
KeyedRecord::KeyedRecord() = default;
KeyedRecord::KeyedRecord(const KeyedRecord&) = default;
KeyedRecord::KeyedRecord(KeyedRecord&&) noexcept = default;
KeyedRecord& KeyedRecord::operator=(const KeyedRecord&) = default;
KeyedRecord& KeyedRecord::operator=(KeyedRecord&&) noexcept = default;
KeyedRecord::~KeyedRecord() = default;

KeyedRecord::KeyedRecord(std::initializer_list<Entry> entries) {
    this->entries.reserve(entries.size());
    // A repeated key keeps its first place and takes its last value.
    for (const auto& [key, value] : entries) Set(key, value);
}

KeyedRecord KeyedRecord::FromUniqueEntries(std::vector<Entry> entries) {
    KeyedRecord record;
    // A duplicate here would stay hidden behind the first, as `Find` stops at that one.
    record.entries = std::move(entries);
    return record;
}

const JsonValue* KeyedRecord::Find(std::string_view key) const {
    auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}

JsonValue* KeyedRecord::Find(std::string_view key) {
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

namespace {

const JsonValue& OrNull(const JsonValue* value) {
    // Static, because callers hand out references into it.
    static const JsonValue NULL_VALUE;
    return value ? *value : NULL_VALUE;
}

} // namespace

const JsonList& KeyedRecord::ListAt(std::string_view key) const {
    try {
        return OrNull(Find(key)).AsList();
    } catch (const JsonError& error) {
        ThrowForKey(key, error);
    }
}

const KeyedRecord& KeyedRecord::RecordAt(std::string_view key) const {
    try {
        return OrNull(Find(key)).AsRecord();
    } catch (const JsonError& error) {
        ThrowForKey(key, error);
    }
}

void KeyedRecord::Set(std::string_view key, JsonValue value) {
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        entries.emplace_back(key, std::move(value));
    }
}

void KeyedRecord::SetAll(const KeyedRecord& other) {
    for (const auto& [key, value] : other) Set(key, value);
}

bool KeyedRecord::Remove(std::string_view key) {
    auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

size_t KeyedRecord::size() const {
    return entries.size();
}

bool KeyedRecord::empty() const {
    return entries.empty();
}

// Pointers into the vector, so an appending `Set` or a `Remove` during a loop invalidates them.
const KeyedRecord::Entry* KeyedRecord::begin() const {
    return entries.data();
}

const KeyedRecord::Entry* KeyedRecord::end() const {
    return entries.data() + entries.size();
}

bool KeyedRecord::operator==(const KeyedRecord& other) const {
    // Order counts: {a, b} differs from {b, a}.
    return entries == other.entries;
}

void KeyedRecord::ThrowForKey(std::string_view key, const JsonError& cause) {
    throw JsonError("\"" + std::string(key) + "\": " + cause.what());
}
