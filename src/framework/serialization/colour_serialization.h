#pragma once

#include <string>
#include <string_view>

#include "engine/core/colour.h"

class KeyedRecord;

namespace Corvane::inline Serialization::SerializationUtils {

/// "#RRGGBBAA".
std::string SerializeColour(Colour colour);
/// Reads "#" with 3, 4, 6 or 8 hexadecimal digits. Anything else is logged and gives transparent black.
Colour DeserializeRGBColour(std::string_view text);
/// The colour under the key, or the fallback when the key is absent.
Colour GetColourForKey(const KeyedRecord& record, std::string_view key, Colour fallback);

} // namespace Corvane::inline Serialization::SerializationUtils
