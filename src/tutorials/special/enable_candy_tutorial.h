#pragma once

#include "tutorials/special/special_tutorial_controller.h"

/// Has the player open the candy machine, and claim its candy if there is any.
class EnableCandyTutorial final : public SpecialTutorialController {
public:
    static constexpr auto ID = "EnableCandyTutorial";
    static constexpr auto STEP_1_DIALOGUE = "candyDialogue";

    explicit EnableCandyTutorial(Ref<Button> candyButton)
        : SpecialTutorialController(ID), candyButton(std::move(candyButton)) {}

private:
    Routine Script() override;

    Ref<Button> candyButton;
};
