#pragma once

#include "tutorials/triggered/triggered_tutorial.h"

class KitchenController;

/// Explains the first fever.
class FeverModeTutorial final : public TriggeredTutorial {
public:
    static constexpr auto TUTORIAL_ID = "FeverModeTutorial";

    FeverModeTutorial(Ref<KitchenController> kitchen, Ref<SceneObject> feverModeDisplay)
        : TriggeredTutorial(TUTORIAL_ID), kitchen(std::move(kitchen)), feverModeDisplay(std::move(feverModeDisplay)) {}

private:
    void Listen() override;
    Routine Script();

    Ref<KitchenController> kitchen;
    Ref<SceneObject> feverModeDisplay;
};
