/*
 * Waits for the kitchen to enter fever mode, then shows one line of dialogue with the fever
 * display highlighted until Continued() returns.
 */
#include "tutorials/triggered/fever_mode_tutorial.h"

#include "kitchen/kitchen_controller.h"

void FeverModeTutorial::Listen() {
    kitchen->OnEnteredFeverMode.Add(this, [this] {
        if (CanStartTutorial()) StartTutorial(Script());
    });
}

Routine FeverModeTutorial::Script() {
    Say(FEVER_DIALOGUE_KEY);
    ShowOff(*feverModeDisplay, Scale(HIGHLIGHT_SCALE_KEY));
    co_await Continued();
}
