#include "framework/serialization/colour_serialization.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/json/json_value.h"

namespace Corvane::inline Serialization::SerializationUtils {

std::string SerializeColour(Colour colour) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
        uint8_t byte = RoundTo<uint8_t>(channel * 255);
        text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return text;
}

Colour DeserializeRGBColour(std::string_view text) {
    if (auto colour = Colour::Parse(text)) return *colour;
    Log::Error("Cannot parse colour string: {0}", text);
    return Colour::Clear();
}

Colour GetColourForKey(const KeyedRecord& record, std::string_view key, Colour fallback) {
    return record.Contains(key) ? DeserializeRGBColour(record.Get<std::string>(key)) : fallback;
}

} // namespace Corvane::inline Serialization::SerializationUtils
