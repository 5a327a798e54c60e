#pragma once

#include "tutorials/tutorial_script.h"

/// A scripted stretch of a segment, for what a list of steps cannot tell. It sits in the scene where it runs, known to
/// the tutorial manager by its id, and is idle until a "SpecialTutorialStep" starts it.
class SpecialTutorialController : public TutorialScript {
public:
    explicit SpecialTutorialController(std::string specialTutorialID)
        : specialTutorialID(std::move(specialTutorialID)) {}

    const std::string& SpecialTutorialID() const { return specialTutorialID; }

    /// The record holds the script's dialogues and scales. The script may be complete before this returns.
    void StartSpecialTutorial(const KeyedRecord& data);
    /// Ends the script where it is, without completing it.
    void StopSpecialTutorial() { running.Stop(); }

    Event<> OnSpecialTutorialComplete;

    void StartStep() override { TMan().RegisterSpecialController(*this); }
    void DestroyStep() override;

protected:
    /// The tutorial is complete when this returns.
    virtual Routine Script() = 0;

private:
    Routine Run();
    void TriggerSpecialTutorialComplete() { OnSpecialTutorialComplete(); }

    std::string specialTutorialID;
    RoutineHandle running;
};
