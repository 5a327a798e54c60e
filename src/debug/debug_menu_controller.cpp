/*
 * Turns the debug menu off at creation; Close tolerates a missing display.
 */
#include "debug/debug_menu_controller.h"

void DebugMenuController::CreateStep() {
    Close();
    Object().Destroy();
}

void DebugMenuController::Close() {
    if (debugMenuDisplay) debugMenuDisplay->SetActive(false);
}
