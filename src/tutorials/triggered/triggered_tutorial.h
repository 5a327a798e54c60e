#pragma once

#include "tutorials/tutorial_script.h"

/// A hint that a game event sets off, once. It waits in the scene where its event happens; if that scene is left while
/// it runs, it ends without its flags and waits again the next time.
class TriggeredTutorial : public TutorialScript {
public:
    const std::string& TutorialID() const { return tutorialID; }
    /// So is one without complete flags, or without a record.
    bool IsComplete() const;
    bool CanStartTutorial() const;
    bool IsRunning() const { return isRunning; }

    void StartStep() override;
    void DestroyStep() override;

protected:
    explicit TriggeredTutorial(std::string tutorialID) : tutorialID(std::move(tutorialID)) {}

    /// Subscribes to the kind's event. Not called when the tutorial is complete.
    virtual void Listen() = 0;
    /// Plays the script. The tutorial is complete when that returns.
    void StartTutorial(Routine script);
    void CompleteTutorial();

private:
    Routine Run(Routine script);

    std::string tutorialID;
    std::shared_ptr<TriggeredTutorialData> tutorialData;
    RoutineHandle running;
    bool isRunning = false;
};
