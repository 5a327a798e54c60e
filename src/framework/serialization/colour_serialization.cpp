/*
 * Turns colours into hexadecimal text and back.
 */
#include "framework/serialization/colour_serialization.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/json/json_value.h"

namespace Corvane::inline Serialization::SerializationUtils {

namespace {

constexpr auto COLOUR_SERIALIZATION_FORMATTER = "#{0}";

} // namespace

std::string SerializeColour(Colour colour) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string digits;
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
        // Channels run from 0 to 1: 0.2 becomes 51, which is 3 * 16 + 3 and is written as "33".
        uint8_t byte = RoundTo<uint8_t>(channel * 255);
        digits += {DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return Format(COLOUR_SERIALIZATION_FORMATTER, digits);
}

Colour DeserializeRGBColour(std::string_view text) {
    if (auto colour = Colour::Parse(text)) return *colour;
    Log::Error("Cannot parse colour string: {0}", text);
    return Colour::Clear();
}

Colour GetColourForKey(const KeyedRecord& record, std::string_view key, Colour fallback) {
    // The fallback covers only an absent key. Text that is present but unreadable gives
    // transparent black instead.
    return record.Contains(key) ? DeserializeRGBColour(record.Get<std::string>(key)) : fallback;
}

} // namespace Corvane::inline Serialization::SerializationUtils
