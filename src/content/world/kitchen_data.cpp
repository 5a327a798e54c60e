/*
 * Maps a kitchen's picture layers and music to and from a flat record.
 */
#include "content/world/kitchen_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord KitchenData::Serialize() const {
    return {{"kitchenOutside", kitchenOutside},
            {"kitchenBG", kitchenBackground},
            {"kitchenFG", kitchenForeground},
            {"kitchenBGM", kitchenBGM}};
}

void KitchenData::Deserialize(const KeyedRecord& record) {
    // All four keys are asserted and have no fallback. Sheet rows come through here as well, so
    // their columns need these same names.
    kitchenOutside = AssertValueForKey<std::string>(record, "kitchenOutside");
    kitchenForeground = AssertValueForKey<std::string>(record, "kitchenFG");
    kitchenBackground = AssertValueForKey<std::string>(record, "kitchenBG");
    kitchenBGM = AssertValueForKey<std::string>(record, "kitchenBGM");
}
