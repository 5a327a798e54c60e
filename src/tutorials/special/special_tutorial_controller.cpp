#include "tutorials/special/special_tutorial_controller.h"

void SpecialTutorialController::StartSpecialTutorial(const KeyedRecord& data) {
    StopSpecialTutorial();
    SetLines(data);
    TMan().SetPointerState(PointerState::Off);
    const RoutineHandle started = StartRoutine(Run());
    // A script that ended at once may have been started anew by the next step.
    if (started.IsRunning()) running = started;
}

Routine SpecialTutorialController::Run() {
    co_await Script();
    TriggerSpecialTutorialComplete();
}

void SpecialTutorialController::DestroyStep() {
    TMan().RemoveSpecialController(*this);
}
