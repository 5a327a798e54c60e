/*
 * Tells whether a segment is done or may run, and converts it to and from a record. Both answers
 * come from TutorialProgress, which is given the segment's own flags and level, so no progress is
 * stored here. The kitchen kind extends the base record by one key.
 */
#include "tutorials/records/tutorial_segment.h"

#include "framework/serialization/serialization_utils.h"
#include "tutorials/tutorial_progress.h"

using namespace Corvane::SerializationUtils;

bool TutorialSegment::IsComplete() const {
    return TutorialProgress::HasAllFlags(completeFlags);
}

// Looks at the requirements only. A finished segment can pass, so IsComplete has to be asked as
// well.
bool TutorialSegment::IsSegmentRunnable() const {
    return TutorialProgress::MeetsRequirements(requiredFlags, requiredCompleteLevel);
}

KeyedRecord TutorialSegment::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.SetAll({{"type", segmentType},
                   {"completeFlags", completeFlags},
                   {"requiredFlags", requiredFlags},
                   {"steps", SerializeObjectList(steps)},
                   {"requiredLevelComplete", requiredCompleteLevel}});
    return record;
}

void TutorialSegment::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    // The object's class is settled before this runs; the type read here does not change it.
    segmentType = record.Get("type", SegmentType::MapTutorial);
    completeFlags = DeserializeList<std::string>(record, "completeFlags");
    requiredFlags = record.Get<std::vector<std::string>>("requiredFlags");
    steps = DeserializeObjectList<TutorialStepData>(record, "steps");
    requiredCompleteLevel = record.Get<std::string>("requiredLevelComplete");
}

KeyedRecord KitchenTutorialSegment::Serialize() const {
    KeyedRecord record = TutorialSegment::Serialize();
    record.Set("requiredLevel", requiredLevel);
    return record;
}

void KitchenTutorialSegment::Deserialize(const KeyedRecord& record) {
    TutorialSegment::Deserialize(record);
    // Empty means that no particular level is asked for.
    requiredLevel = record.Get<std::string>("requiredLevel");
}
