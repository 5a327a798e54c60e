#pragma once

#include "tutorials/triggered/triggered_tutorial.h"

class LevelStartUI;

/// Gives the player a booster on the level start of one level, and shows how to take it along. It is over when that
/// popup closes, whatever the player has done by then, so the gift is given once.
class InstantCookBoosterTutorial final : public TriggeredTutorial {
public:
    static constexpr auto TUTORIAL_ID = "InstantCookBoosterTutorial";
    static constexpr auto REQUIRED_LEVEL_KEY = "requiredLevel";
    static constexpr auto BOOSTER_ID_KEY = "boosterID";
    static constexpr auto BOOSTER_DIALOGUE_KEY = "boosterDialogue";
    static constexpr auto TAP_AND_HOLD_DIALOGUE = "tapAndHoldDialogue";
    static constexpr auto BOOSTER_HIGHLIGHT = "boosterHighlight";
    static constexpr int REWARD_AMOUNT = 1;

    InstantCookBoosterTutorial() : TriggeredTutorial(TUTORIAL_ID) {}

private:
    void Listen() override;
    void HandlLevelStartPopupWillOpen(Ref<Corvane::Popup> popup);
    Routine Teach(Ref<LevelStartUI> levelStart);
    void GrantBooster() const;
};
