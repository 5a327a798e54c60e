#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class KitchenController;

/// The kitchen's pause menu.
// TODO: the menu.
class PauseMenuController : public Component {
public:
    void InitializePauseMenu(KitchenController&) {}
    /// May be called twice in a row.
    void CleanupPauseMenu() {}

    Event<> OnQuitConfirmed;
};
