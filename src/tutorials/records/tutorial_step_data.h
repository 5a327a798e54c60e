#pragma once

#include <optional>

#include "engine/json/json_value.h"
#include "tutorials/overlay/tutorial_pointer.h"
#include "tutorials/records/tutorial_dialogue.h"

/// One step of a segment: its kind, what the overlay shows meanwhile, and the kind's own keys.
struct TutorialStepData : Corvane::ISerializable {
    bool HasDialogue() const { return dialogue.has_value(); }
    bool HasTarget() const { return !targetObjectName.empty(); }
    /// Only carried along: a step places the highlight by its kind and its target.
    bool EnableHighlight() const { return HasTarget() && enableHighlight; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

    std::string tutorialType;
    std::optional<TutorialDialogue> dialogue;
    std::string targetObjectName;
    std::string targetCameraName;
    bool enableHighlight = true;
    bool enableInputBlocker = true;
    Vec3 highlightScale{1};
    TutorialPointer::PointerState pointerState = TutorialPointer::PointerState::Off;
    KeyedRecord extraInfo;
};

/// The highlight's scale under that key; 1 all round when the key is absent.
Vec3 ReadHighlightScale(const KeyedRecord& record, std::string_view key);
