/*
 * Picks which variant of a title value applies to a player, and stores the variants as a keyed
 * record.
 */
#include "services/backend/backend_title_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

bool BackendTitleData::UpdateAvaliableSegments(const std::vector<std::string>& playerSegments) {
    for (const std::string& segment : playerSegments) {
        // `std::exchange` returns the former segment, so a repeated match reports false.
        if (segmentValues.contains(segment)) return std::exchange(currentActiveSegment, segment) != segment;
    }
    return false;
}

KeyedRecord BackendTitleData::Serialize() const {
    return {{"baseKey", baseKey}, {"segmentedValues", segmentValues}};
}

void BackendTitleData::Deserialize(const KeyedRecord& record) {
    baseKey = AssertValueForKey<std::string>(record, "baseKey");
    segmentValues = DeserializeDictionary<std::string, std::string>(record, "segmentedValues");
    // The active segment is not stored, so matching starts again after a load.
    currentActiveSegment.clear();
}
