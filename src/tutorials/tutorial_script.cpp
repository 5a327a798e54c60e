#include "tutorials/tutorial_script.h"

#include "framework/serialization/serialization_utils.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/records/tutorial_step_data.h"

Vec2 TutorialScript::Scale(std::string_view key) const {
    return ReadHighlightScale(lines, key);
}

void TutorialScript::Say(std::string_view key) const {
    TMan().ShowDialogue(Corvane::SerializationUtils::CreateSerializedObject<TutorialDialogue>(lines, key));
}

Routine TutorialScript::Explain(std::string key) {
    Say(key);
    TMan().SetInputBlocked(true);
    co_await Continued();
}

Routine TutorialScript::Continued() {
    co_await Raised(TMan().DialogueBox()->OnContinueButtonPressed);
}

void TutorialScript::ShowOff(SceneObject& object, Vec2 scale, PointerState pointer) {
    TMan().EnableTutorialHighlight(object, scale);
    TMan().SetPointerState(pointer);
}

void TutorialScript::PointAt(SceneObject& object, Vec2 scale) {
    ShowOff(object, scale, PointerState::Tapping);
    TMan().SetInputBlocked(false);
}

void TutorialScript::StandBy() {
    TMan().DisableTutorialHighlight();
    TMan().SetPointerState(PointerState::Off);
    TMan().SetInputBlocked(true);
}
