#pragma once

#include <vector>

#include "debug/debug_widget.h"

/// The quality-assurance menu. It never reaches the player: the moment it is created it hides its display and
/// destroys its own object, and its widgets with it. The same widgets work when a development scene places them.
class DebugMenuController : public Component {
public:
    DebugMenuController(Ref<SceneObject> debugMenuDisplay, std::vector<Ref<DebugWidget>> debugWidgets)
        : debugMenuDisplay(std::move(debugMenuDisplay)), debugWidgets(std::move(debugWidgets)) {}

    /// The menu that is running, which is never one: none survives its creation.
    static Ref<DebugMenuController> Instance() { return {}; }

    void CreateStep() override;

    /// Does nothing.
    void Open() {}
    void Close();

private:
    Ref<SceneObject> debugMenuDisplay;
    std::vector<Ref<DebugWidget>> debugWidgets;
};

/// Puts the menu, with every widget, in the scene being built; it is gone by the end of its first frame.
void BuildDebugMenu();
