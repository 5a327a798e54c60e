#include "tutorials/triggered/fever_mode_tutorial.h"

#include "kitchen/kitchen_controller.h"

void FeverModeTutorial::Listen() {
    kitchen->OnEnteredFeverMode.Add(this, [this] {
        if (CanStartTutorial()) StartTutorial(Script());
    });
}

Routine FeverModeTutorial::Script() {
    Say("feverDialogue");
    ShowOff(*feverModeDisplay, Scale("highlightScale"));
    co_await Continued();
}
