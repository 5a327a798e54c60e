/*
 * Writes and reads a triggered tutorial's record on top of the fields of EntityData; the keys must
 * agree on both sides.
 */
#include "tutorials/records/triggered_tutorial_data.h"

#include "framework/serialization/serialization_utils.h"

KeyedRecord TriggeredTutorialData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.SetAll({{"completeFlags", completeFlags},
                   {"requiredKeys", requiredKeys},
                   {"requiredLevelComplete", requiredLevelComplete}});
    // Without own values the key is left out, so reading the record back gives none again.
    if (tutorialData) record.Set("tutorialData", *tutorialData);
    return record;
}

void TriggeredTutorialData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    completeFlags = Corvane::SerializationUtils::DeserializeList<std::string>(record, "completeFlags");
    requiredKeys = record.Get<std::vector<std::string>>("requiredKeys");
    requiredLevelComplete = record.Get<std::string>("requiredLevelComplete");
    const JsonValue* own = record.Find("tutorialData");
    // A value that is not a record, such as a string, counts as missing.
    tutorialData = own && own->IsRecord() ? std::optional(own->AsRecord()) : std::nullopt;
}
