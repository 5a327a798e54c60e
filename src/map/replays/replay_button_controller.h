#pragma once

#include <string>

#include "engine/scene/component.h"

/// Shows the replay button once the first gate of the current, standard world has opened.
class ReplayButtonController : public Component {
public:
    explicit ReplayButtonController(Ref<SceneObject> button) : button(std::move(button)) {}

    /// Call it whenever a world has been loaded.
    void InitializeReplayButton();

    void FrameStep() override { UpdateVisibility(); }

private:
    void UpdateVisibility();

    Ref<SceneObject> button;
    /// The player flag that opens this world's replays; empty when it has none.
    std::string currentUnlockValue;
};
