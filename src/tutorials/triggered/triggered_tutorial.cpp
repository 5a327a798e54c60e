/*
 * Runs the life of a one-time tutorial. StartStep() loads the record and subscribes,
 * StartTutorial() plays a script, and CompleteTutorial() closes the overlay and writes the flags.
 */
#include "tutorials/triggered/triggered_tutorial.h"

#include "tutorials/records/triggered_tutorial_data.h"
#include "tutorials/tutorial_progress.h"

void TriggeredTutorial::StartStep() {
    tutorialData = TMan().GetDataForTriggeredTutorial(tutorialID);
    if (IsComplete()) return;
    SetLines(tutorialData->TutorialData());
    TMan().OnPlayerStuck.Add(this, &TriggeredTutorial::CompleteTutorial);
    Listen();
}

void TriggeredTutorial::DestroyStep() {
    // The overlay is shared, so a tutorial that isn't running must leave it alone.
    if (isRunning) TMan().DisableTutorial();
}

bool TriggeredTutorial::IsComplete() const {
    return !tutorialData || TutorialProgress::HasAllFlags(tutorialData->CompleteFlags());
}

bool TriggeredTutorial::CanStartTutorial() const {
    // IsComplete() has to come before the next line: it is true for a null record, which that line
    // would dereference.
    return !TutorialManager::InTutorial() && !IsComplete() &&
           TutorialProgress::MeetsRequirements(tutorialData->RequiredKeys(), tutorialData->RequiredLevelComplete());
}

void TriggeredTutorial::StartTutorial(Routine script) {
    isRunning = true;
    TMan().EnableTutorial();
    TutorialProgress::ReportStart(tutorialID);
    running = StartRoutine(Run(std::move(script)));
}

Routine TriggeredTutorial::Run(Routine script) {
    co_await std::move(script);
    CompleteTutorial();
}

void TriggeredTutorial::CompleteTutorial() {
    // The script's end, OnPlayerStuck and subclasses can all call this. The first call clears
    // isRunning and the rest return, so a run is completed once.
    if (!std::exchange(isRunning, false)) return;
    running.Stop();
    TMan().DisableTutorial();
    TutorialProgress::Complete(tutorialID, tutorialData->CompleteFlags());
}
