/*
 * Converts a tutorial step to and from its record. Keys that belong to one kind of step travel in
 * extraInfo and are not interpreted here. Several settings have defaults, so a short record gives
 * a step with highlight and blocker on, scale 1 and no pointer.
 */
#include "tutorials/records/tutorial_step_data.h"

#include "framework/serialization/geometry_serialization.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord TutorialStepData::Serialize() const {
    // Writes the stored enableHighlight, not the answer of EnableHighlight(), which is false
    // without a target and would lose the setting.
    KeyedRecord record{{"type", tutorialType},
                       {"targetObject", targetObjectName},
                       {"targetCamera", targetCameraName},
                       {"enableHighlight", enableHighlight},
                       {"enableInputBlocker", enableInputBlocker},
                       {"highlightScale", SerializeVector3(highlightScale)},
                       {"pointerState", pointerState},
                       {"extraInfo", extraInfo}};
    // The key is left out when there is no dialogue.
    SerializeIfPresent(record, "dialogue", dialogue);
    return record;
}

void TutorialStepData::Deserialize(const KeyedRecord& record) {
    tutorialType = record.Get<std::string>("type");
    dialogue = CreateSerializedObjectIfPresent<TutorialDialogue>(record, "dialogue");
    targetObjectName = record.Get<std::string>("targetObject");
    targetCameraName = record.Get<std::string>("targetCamera");
    enableHighlight = record.Get("enableHighlight", true);
    enableInputBlocker = record.Get("enableInputBlocker", true);
    highlightScale = ReadHighlightScale(record, "highlightScale");
    pointerState = record.Get("pointerState", TutorialPointer::PointerState::Off);
    extraInfo = record.RecordAt("extraInfo");
}

Vec3 ReadHighlightScale(const KeyedRecord& record, std::string_view key) {
    // The default is 1 because a scale of 0 would shrink the circle to nothing.
    return record.Contains(key) ? DeserializeVector3(record, key) : Vec3(1);
}
