#pragma once

#include <memory>

#include "engine/scene/component.h"

class TutorialSegment;
class TutorialStep;

/// Plays every segment of its scene that is due, one after the other and step by step. A segment's flags are set only
/// after its last step, so one that is cut short starts over the next time.
class TutorialSegmentController : public Component {
public:
    /// Calls back when no segment is left, which may be at once.
    void PlayAllValidTutorials(Action onComplete = {});
    bool HasTutorialToPlay() const { return FindNextTutorial() != nullptr; }
    /// Ends a run where it is: no flags are set, and the callback is dropped.
    void AbandonTutorials();
    /// Ends a run where it is, without the flags of its segment, and calls back.
    void EndRun();

    void DestroyStep() override { AbandonTutorials(); }

protected:
    virtual std::shared_ptr<TutorialSegment> FindNextTutorial() const = 0;

private:
    void CheckForTutorial();
    void ProcessCurrentTutorialStep();
    void HandleStepComplete();
    void HandleTutorialsComplete();
    void DropCurrentStep();

    std::shared_ptr<TutorialSegment> currentTutorialSegment;
    size_t currentStepIndex = 0;
    std::shared_ptr<TutorialStep> currentStep;
    Action onTutorialComplete;
};
