/*
 * Holds one JSON value in a variant and converts it to the type that a caller asks for. The
 * conversions are lenient, so numbers may come from text or from a bool, and null reads as an
 * empty list, object or text. What cannot be converted ends in ThrowCannotRead, whose JsonError
 * tells what was wanted and what was found. Whole numbers are held as uint64_t only when int64_t
 * is too small, and the conversions rely on that.
 */
#include "engine/json/json_value.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace {

constexpr double TWO_TO_THE_63 = 9223372036854775808.0;

template <class Number>
std::string ShortestText(Number number) {
    // Room enough for the longest cases, 24 characters for a double and 20 for a 64-bit integer.
    // No terminator is written, so the returned pointer marks the end.
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(int64_t number) : value(number) {}
JsonValue::JsonValue(double number) : value(number) {}
// Goes through text to keep the digits people see: 0.1f widened directly would be
// 0.10000000149011612, but by way of "0.1" it becomes 0.1.
JsonValue::JsonValue(float number) : value(ParseNumber<double>(ShortestText(number)).value_or(number)) {}
JsonValue::JsonValue(std::string text) : value(std::move(text)) {}
JsonValue::JsonValue(JsonList list) : value(std::in_place_type<JsonList>, std::move(list)) {}
JsonValue::JsonValue(KeyedRecord record) : value(std::in_place_type<KeyedRecord>, std::move(record)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(uint64_t number) : value(number) {
    // Without this, 5 from a uint64_t would differ from 5 from an int64_t, because values of
    // different kinds never compare equal.
    if (std::in_range<int64_t>(number)) value = static_cast<int64_t>(number);
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value == other.value;
}

const JsonList& JsonValue::AsList() const {
    static const JsonList EMPTY;
    if (IsList()) return std::get<JsonList>(value);
    if (!IsNull()) ThrowCannotRead("a list");
    return EMPTY;
}

const KeyedRecord& JsonValue::AsRecord() const& {
    static const KeyedRecord EMPTY;
    if (IsRecord()) return std::get<KeyedRecord>(value);
    if (!IsNull()) ThrowCannotRead("an object");
    return EMPTY;
}

KeyedRecord JsonValue::AsRecord() && {
    if (IsRecord()) return std::get<KeyedRecord>(std::move(value));
    // Inside this method the object is an lvalue, so this calls the const overload, which copies
    // the empty record for null and throws for the rest.
    return AsRecord();
}

bool JsonValue::ToBool() const {
    // Any number but zero is true. Null has no truth value and falls through to the error.
    if (IsBool() || IsNumber()) return ToDouble() != 0;
    if (IsText()) {
        enum class Truth { False, True };
        if (auto truth = EnumFromName<Truth>(Trim(std::get<std::string>(value)))) return truth == Truth::True;
    }
    ThrowCannotRead("true or false");
}

int64_t JsonValue::ToInteger(int64_t minimum, int64_t maximum) const {
    // Stays empty for null, lists, objects and a held uint64_t, which lies beyond any possible
    // maximum. All of these then fail like a number out of range.
    std::optional<int64_t> number;
    if (auto* integer = std::get_if<int64_t>(&value)) {
        number = *integer;
    } else if (auto* truth = std::get_if<bool>(&value)) {
        number = *truth;
    } else if (auto* text = std::get_if<std::string>(&value)) {
        number = ParseNumber<int64_t>(*text);
    } else if (auto* fraction = std::get_if<double>(&value)) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        double rounded = std::nearbyint(*fraction);
        // The upper bound is exclusive, as 2^63 is one more than int64_t can hold and casting it
        // would be undefined. NaN fails both comparisons.
        if (rounded >= -TWO_TO_THE_63 && rounded < TWO_TO_THE_63) number = static_cast<int64_t>(rounded);
    }
    if (!number || *number < minimum || *number > maximum) {
        ThrowCannotRead("a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    return *number;
}

uint64_t JsonValue::ToUnsigned() const {
    if (auto* large = std::get_if<uint64_t>(&value)) return *large;
    if (auto* text = std::get_if<std::string>(&value)) {
        if (auto number = ParseNumber<uint64_t>(*text)) return *number;
    }
    if (auto* fraction = std::get_if<double>(&value)) {
        // Only the upper half of the range is handled here. Doubles this large are already whole,
        // so the cast drops nothing; smaller ones are rounded by ToInteger.
        if (*fraction >= TWO_TO_THE_63 && *fraction < 2 * TWO_TO_THE_63) return static_cast<uint64_t>(*fraction);
    }
    return static_cast<uint64_t>(ToInteger(0, std::numeric_limits<int64_t>::max()));
}

double JsonValue::ToDouble() const {
    if (auto* fraction = std::get_if<double>(&value)) return *fraction;
    if (auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    if (auto* large = std::get_if<uint64_t>(&value)) return static_cast<double>(*large);
    if (auto* truth = std::get_if<bool>(&value)) return *truth ? 1 : 0;
    if (IsText()) {
        std::string digits = std::get<std::string>(value);
        // Allows for thousands separators: "1,234.5" reads as 1234.5. ToInteger and ToUnsigned
        // parse their text without this step.
        std::erase(digits, ',');
        if (auto number = ParseNumber<double>(digits); number && std::isfinite(*number)) return *number;
    }
    ThrowCannotRead("a number");
}

float JsonValue::ToFloat() const {
    auto number = static_cast<float>(ToDouble());
    // Catches doubles beyond the range of a float, such as 1e300, as well as NaN.
    if (!std::isfinite(number)) ThrowCannotRead("a 32-bit float");
    return number;
}

std::string JsonValue::ToText() const {
    switch (GetKind()) {
        case Kind::Null: return {};
        // Capitalised, unlike the true and false that Json::Write gives.
        case Kind::Bool: return std::get<bool>(value) ? "True" : "False";
        case Kind::Integer: return ShortestText(std::get<int64_t>(value));
        case Kind::Unsigned: return ShortestText(std::get<uint64_t>(value));
        case Kind::Double: return ShortestText(std::get<double>(value));
        case Kind::Text: return std::get<std::string>(value);
        case Kind::List:
        case Kind::Record: break;
    }
    ThrowCannotRead("a text");
}

int JsonValue::ToEnumValue(const std::array<std::string_view, enum_names_detail::MAX_MEMBERS>& names) const {
    if (IsText() || IsNumber()) {
        std::string text = ToText();
        // Names are tried before numbers. A number is then returned as it is, even if no member
        // has that value.
        if (auto index = enum_names_detail::FindName(names, Trim(text), true)) return static_cast<int>(*index);
        if (auto number = ParseNumber<int>(text)) return *number;
    }
    std::string choices;
    for (std::string_view name : names) {
        // Empty names are skipped, so members A and B give "one of A, B".
        if (!name.empty()) choices.append(choices.empty() ? "one of " : ", ").append(name);
    }
    ThrowCannotRead(choices);
}

void JsonValue::ThrowCannotRead(std::string_view wanted) const {
    // Lists and objects are only named, which keeps the message short. Other values are shown as
    // JSON, so text appears in quotes.
    std::string found = IsList() ? "a list" : IsRecord() ? "an object" : Json::Write(*this);
    throw JsonError("expected " + std::string(wanted) + " but found " + found);
}
