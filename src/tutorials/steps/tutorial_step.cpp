/*
 * Prepares the overlay from a step's record, in the same order for every kind, and then lets the
 * kind's own Begin take over.
 */
#include "tutorials/steps/tutorial_step.h"

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "tutorials/tutorial_manager.h"

TutorialManager& TutorialStep::TMan() {
    return *Corvane::ServiceLocator::Get<TutorialManager>();
}

void TutorialStep::StartTutorialStep() {
    if (data->HasTarget()) {
        targetSceneObject = Scenes::Get().Find(data->targetObjectName);
        if (!targetSceneObject) Log::Error("There is no tutorial target \"{0}\".", data->targetObjectName);
    }
    if (ShouldAffectHighlight()) PlaceHighlight();
    // A target that was named but not found turns the pointer off, so that it does not point at
    // nothing. A step without a target keeps the record's pointer state.
    TMan().SetPointerState(data->HasTarget() && !targetSceneObject ? TutorialPointer::PointerState::Off
                                                                   : data->pointerState);
    TMan().SetInputBlocked(data->enableInputBlocker);
    data->HasDialogue() ? TMan().ShowDialogue(*data->dialogue) : TMan().CloseDialogue();
    TMan().OnPlayerStuck.Add(this, &TutorialStep::Complete);
    // Has to stay last: Begin may complete the step at once, and the step may be gone when it
    // returns.
    Begin();
}

void TutorialStep::PlaceHighlight() const {
    if (!targetSceneObject) return TMan().DisableTutorialHighlight();
    TMan().EnableTutorialHighlight(*targetSceneObject, data->highlightScale, Camera::Find(data->targetCameraName));
}

void TutorialStep::CleanupTutorialStep() {
    TMan().SetInputBlocked(false);
}

void TutorialStep::Skip(const std::string& reason) {
    Log::Error("The tutorial step {0} on \"{1}\" is skipped: {2}.", data->tutorialType, data->targetObjectName, reason);
    Complete();
}
