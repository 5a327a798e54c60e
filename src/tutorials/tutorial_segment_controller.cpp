/*
 * Plays tutorial segments as a chain of callbacks: a step that completes is dropped, the index
 * moves on and the next step starts. A finished segment records its progress before the next one
 * is looked up, and when none is found the tutorial is disabled and the stored callback runs. The
 * current segment also marks a run in progress, so ending a run that is already over does nothing.
 */
#include "tutorials/tutorial_segment_controller.h"

#include "engine/core/log.h"
#include "tutorials/records/tutorial_segment.h"
#include "tutorials/steps/step_kinds.h"
#include "tutorials/tutorial_manager.h"
#include "tutorials/tutorial_progress.h"

using Corvane::ServiceLocator;

void TutorialSegmentController::PlayAllValidTutorials(Action onComplete) {
    AbandonTutorials();
    onTutorialComplete = std::move(onComplete);
    ServiceLocator::Get<TutorialManager>()->EnableTutorial();
    CheckForTutorial();
}

void TutorialSegmentController::AbandonTutorials() {
    // Cleared first, because EndRun leads to HandleTutorialsComplete, which would call it.
    onTutorialComplete = nullptr;
    EndRun();
}

void TutorialSegmentController::EndRun() {
    if (!std::exchange(currentTutorialSegment, nullptr)) return;
    DropCurrentStep();
    HandleTutorialsComplete();
}

void TutorialSegmentController::CheckForTutorial() {
    currentTutorialSegment = FindNextTutorial();
    currentStepIndex = 0;
    if (!currentTutorialSegment) return HandleTutorialsComplete();
    TutorialProgress::ReportStart(currentTutorialSegment->ID());
    ProcessCurrentTutorialStep();
}

void TutorialSegmentController::ProcessCurrentTutorialStep() {
    if (currentStepIndex == currentTutorialSegment->Steps().size()) {
        TutorialProgress::Complete(currentTutorialSegment->ID(), currentTutorialSegment->CompleteFlags());
        return CheckForTutorial();
    }
    const auto data = currentTutorialSegment->Steps()[currentStepIndex];
    // Held here too, as a step may complete inside its start.
    const auto step = currentStep = CreateTutorialStep(data);
    if (!step) {
        Log::Error("Cannot find handler for TutorialStep type: {0}", data->tutorialType);
        return HandleStepComplete();
    }
    step->OnTutorialStepComplete.Add(this, &TutorialSegmentController::HandleStepComplete);
    step->OnTutorialStepAbandoned.Add(this, &TutorialSegmentController::EndRun);
    step->StartTutorialStep();
}

void TutorialSegmentController::HandleStepComplete() {
    DropCurrentStep();
    ++currentStepIndex;
    ProcessCurrentTutorialStep();
}

void TutorialSegmentController::DropCurrentStep() {
    // The member is emptied before the cleanup, so a call that comes back here finds no step and
    // cannot clean up twice.
    const auto step = std::exchange(currentStep, nullptr);
    if (!step) return;
    step->CleanupTutorialStep();
    step->OnTutorialStepComplete.RemoveAll(this);
    step->OnTutorialStepAbandoned.RemoveAll(this);
}

void TutorialSegmentController::HandleTutorialsComplete() {
    ServiceLocator::Get<TutorialManager>()->DisableTutorial();
    // Moved out before it is called, so the callback may start a new run and store its own.
    std::exchange(onTutorialComplete, nullptr)();
}
