#pragma once

#include "tutorials/special/special_tutorial_controller.h"

namespace Corvane::inline Popups {
class PopupController;
}

/// Opens the daily reward, has the player claim it, and then asks whether the game may send reminders.
class DailyRewardTutorial final : public SpecialTutorialController {
public:
    static constexpr auto ID = "DailyRewardTutorial";
    static constexpr auto INITIAL_DIALOGUE = "step1Dialogue";
    static constexpr auto FINAL_DIALOGUE = "step2Dialogue";
    static constexpr auto CLAIM_BUTTON_SCALE = "claimButtonScale";

    explicit DailyRewardTutorial(Ref<Corvane::PopupController> dailyRewardController)
        : SpecialTutorialController(ID), dailyRewardController(std::move(dailyRewardController)) {}

private:
    Routine Script() override;
    Routine Claim(std::string buttonPath);

    Ref<Corvane::PopupController> dailyRewardController;
};
