#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"

class JsonValue;
using JsonList = std::vector<JsonValue>;

/// Thrown for text that is not JSON, and for a value that cannot be read as the type asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON object. Keys keep the order in which they were first set.
///
///     KeyedRecord price{{"currency", "soft_currency"}, {"amount", 250}};
///     price.Set("amount", 2 * price.Get<int64_t>("amount"));
class KeyedRecord {
public:
    using Entry = std::pair<std::string, JsonValue>;

    KeyedRecord();
    KeyedRecord(std::initializer_list<Entry> entries);
    /// Takes entries whose keys are known to differ, without looking each one up.
    static KeyedRecord FromUniqueEntries(std::vector<Entry> entries);
    KeyedRecord(const KeyedRecord&);
    KeyedRecord(KeyedRecord&&) noexcept;
    KeyedRecord& operator=(const KeyedRecord&);
    KeyedRecord& operator=(KeyedRecord&&) noexcept;
    ~KeyedRecord();

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);

    /// The value under the key, converted as by `JsonValue::As`, or the fallback when the key is absent.
    template <class T>
    T Get(std::string_view key, T fallback = T()) const;
    /// The nested list or object, not copied. Empty when the key is absent or null; any other kind throws.
    const JsonList& ListAt(std::string_view key) const;
    const KeyedRecord& RecordAt(std::string_view key) const;

    /// Replacing a value keeps its place.
    void Set(std::string_view key, JsonValue value);
    /// Sets each entry of `other`, in its order.
    void SetAll(const KeyedRecord& other);
    bool Remove(std::string_view key);

    size_t size() const;
    bool empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    bool operator==(const KeyedRecord& other) const;

private:
    [[noreturn]] static void ThrowForKey(std::string_view key, const JsonError& cause);

    std::vector<Entry> entries;
};

/// Any JSON value. Numbers, texts, enums (by name), lists, sets and maps all convert to one implicitly.
class JsonValue {
public:
    /// `Unsigned` is only for what does not fit `Integer`.
    enum class Kind { Null, Bool, Integer, Unsigned, Double, Text, List, Record };

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(int64_t number);
    JsonValue(uint64_t number);
    JsonValue(double number);
    /// Kept as the decimal number that the float stands for, so that 0.1f is written as 0.1.
    JsonValue(float number);
    JsonValue(std::string text);
    JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
    JsonValue(const char* text) : JsonValue(std::string(text)) {}
    JsonValue(JsonList list);
    JsonValue(KeyedRecord record);

    template <std::integral T>
    JsonValue(T number) : JsonValue(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(number)) {
        if constexpr (std::same_as<T, bool>) value.emplace<bool>(number);
    }

    template <class E>
        requires std::is_enum_v<E>
    JsonValue(E member) : JsonValue(EnumName(member)) {}

    /// A list or set becomes a JSON array; a map with text or enum keys becomes an object.
    template <class Range>
        requires(!std::convertible_to<Range, std::string_view>) && requires(const Range& range) {
            typename Range::value_type;
            range.begin();
        }
    JsonValue(const Range& range) : JsonValue(FromRange(range)) {}

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    Kind GetKind() const { return static_cast<Kind>(value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() >= Kind::Integer && GetKind() <= Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsRecord() const { return GetKind() == Kind::Record; }

    /// Converts between numbers, bools, texts and enums wherever that has one meaning, and throws `JsonError` where
    /// it has none. Fractions round to the nearest integer, halves to even. Null reads as an empty text, list or
    /// record, but never as a number.
    template <class T>
    T As() const;
    const JsonList& AsList() const;
    const KeyedRecord& AsRecord() const&;
    /// Moves the record out, where a copy would cost as much as the parse.
    KeyedRecord AsRecord() &&;

    bool operator==(const JsonValue& other) const;

private:
    template <class Range>
    static JsonValue FromRange(const Range& range);

    bool ToBool() const;
    int64_t ToInteger(int64_t minimum, int64_t maximum) const;
    uint64_t ToUnsigned() const;
    double ToDouble() const;
    float ToFloat() const;
    std::string ToText() const;
    int ToEnumValue(const std::array<std::string_view, enum_names_detail::MAX_MEMBERS>& names) const;
    [[noreturn]] void ThrowCannotRead(std::string_view wanted) const;

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, JsonList, KeyedRecord> value;
};

template <class Range>
JsonValue JsonValue::FromRange(const Range& range) {
    if constexpr (requires { range.begin()->second; }) {
        std::vector<KeyedRecord::Entry> entries;
        entries.reserve(range.size());
        for (const auto& [key, element] : range) entries.emplace_back(JsonValue(key).ToText(), element);
        return KeyedRecord::FromUniqueEntries(std::move(entries));
    } else {
        return JsonList(range.begin(), range.end());
    }
}

template <class T>
T JsonValue::As() const {
    if constexpr (std::same_as<T, JsonValue>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return ToBool();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ToEnumValue(ENUM_NAMES<T>));
    } else if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(uint64_t)) {
        return ToUnsigned();
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(ToInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, float>) {
        return ToFloat();
    } else if constexpr (std::same_as<T, double>) {
        return ToDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        return ToText();
    } else if constexpr (std::same_as<T, KeyedRecord>) {
        return AsRecord();
    } else {
        static_assert(std::same_as<T, std::vector<typename T::value_type>>, "No JSON value converts to this type");
        T elements;
        elements.reserve(AsList().size());
        for (const JsonValue& element : AsList()) elements.push_back(element.As<typename T::value_type>());
        return elements;
    }
}

template <class T>
T KeyedRecord::Get(std::string_view key, T fallback) const {
    const JsonValue* found = Find(key);
    if (!found) return fallback;
    try {
        return found->As<T>();
    } catch (const JsonError& error) {
        ThrowForKey(key, error);
    }
}

namespace Json {

/// Deeper nesting is refused, so that no file can exhaust the stack.
inline constexpr size_t MAX_DEPTH = 64;

/// Throws `JsonError`, naming line and column, for anything but one whole JSON value.
JsonValue Parse(std::string_view text);
/// As `Parse`, and the value must be an object.
KeyedRecord ParseRecord(std::string_view text);

std::string Write(const JsonValue& value);
std::string WritePretty(const JsonValue& value);

} // namespace Json
