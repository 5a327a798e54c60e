/*
 * Turns the words of a tutorial routine into calls on the tutorial manager, which shows the
 * dialogue, the highlight and the pointer and holds the input block. The waiting routines set the
 * screen up first and then wait for an event through Raised. The input block stays as the last
 * call left it, so the order of calls in a script decides when the player can tap.
 */
#include "tutorials/tutorial_script.h"

#include "engine/ui/controls/button.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/records/tutorial_step_data.h"

DataManager& TutorialScript::Data() {
    return *Corvane::ServiceLocator::Get<DataManager>();
}

Vec2 TutorialScript::Scale(std::string_view key) const {
    return ReadHighlightScale(lines, key);
}

void TutorialScript::Say(std::string_view key) const {
    TMan().ShowDialogue(Corvane::SerializationUtils::CreateSerializedObject<TutorialDialogue>(lines, key));
}

// The key is taken by value, so the routine's frame keeps its own copy across the wait.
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

// StandBy blocks input as its last act, so the unblocking has to follow it.
void TutorialScript::LetGo() {
    StandBy();
    TMan().CloseDialogue();
    TMan().SetInputBlocked(false);
}

Routine TutorialScript::Clicked(Button& button, Vec2 scale) {
    PointAt(button.Object(), scale);
    co_await Raised(button.OnClick);
    StandBy();
}

bool TutorialScript::IsUsable(const Button& button) {
    return button.Object().IsActiveInHierarchy() && button.IsInteractable();
}
