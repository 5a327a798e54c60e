/*
 * Teaches a booster on the level start popup of one level. Listen() hooks the moment before a
 * popup opens; the handler checks the popup and its level, starts Teach() and ties completion to
 * the popup's closing. Teach() blocks input, waits for a popup to open, grants the booster and
 * points at its toggle.
 */
#include "tutorials/triggered/instant_cook_booster_tutorial.h"

#include "content/world/level_data.h"
#include "engine/core/log.h"
#include "engine/ui/controls/toggle.h"
#include "kitchen/power_ups/power_up_toggle.h"
#include "map/level_start/level_start_ui.h"
#include "progression/data_manager.h"
#include "progression/rewards/powerup_reward.h"

void InstantCookBoosterTutorial::Listen() {
    // Removing first leaves one subscription even if Listen() runs again.
    Popups().OnPopupWillOpen.RemoveAll(this);
    Popups().OnPopupWillOpen.Add(this, &InstantCookBoosterTutorial::HandlLevelStartPopupWillOpen);
}

void InstantCookBoosterTutorial::HandlLevelStartPopupWillOpen(Ref<Corvane::Popup> popup) {
    const auto levelStart = popup->Object().GetComponent<LevelStartUI>();
    if (!levelStart || !CanStartTutorial() || !levelStart->SelectedLevelData()) return;
    if (levelStart->SelectedLevelData()->ID() != Lines().Get<std::string>(REQUIRED_LEVEL_KEY)) return;
    Popups().OnPopupWillOpen.RemoveAll(this);
    StartTutorial(Teach(levelStart));
    // Closing the popup ends the tutorial even in mid-script. If Teach() has finished by then,
    // CompleteTutorial() returns at once.
    popup->OnPopupClosed.Add(this, [this] { CompleteTutorial(); });
}

Routine InstantCookBoosterTutorial::Teach(Ref<LevelStartUI> levelStart) {
    TMan().SetInputBlocked(true);
    co_await Raised(Popups().OnPopupOpened);
    GrantBooster();

    const auto boosterID = Lines().Get<std::string>(BOOSTER_ID_KEY);
    Ref<AbstractPowerUpToggle> toggle;
    for (const auto& candidate : levelStart->PowerUpToggles()) {
        if (!toggle && candidate->PowerUpID() == boosterID) toggle = candidate;
    }
    // Returning ends the script, so Run() completes the tutorial, which also lifts the input block
    // set above.
    if (!toggle) co_return Log::Warning("The level start offers no toggle for {0}.", boosterID);

    Say(BOOSTER_DIALOGUE_KEY);
    PointAt(toggle->Object(), Scale(BOOSTER_HIGHLIGHT));
    co_await Raised(toggle->PowerUpToggle()->OnValueChanged);
    TMan().DisableTutorialHighlight();
    TMan().SetPointerState(PointerState::Off);
    co_await Explain(TAP_AND_HOLD_DIALOGUE);
}

void InstantCookBoosterTutorial::GrantBooster() const {
    if (const auto powerUp = Data().GetPowerUpData(Lines().Get<std::string>(BOOSTER_ID_KEY))) {
        PowerupReward(powerUp, REWARD_AMOUNT).ApplyReward(false);
    }
}
