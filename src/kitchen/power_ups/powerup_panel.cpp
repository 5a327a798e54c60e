/*
 * Shows the columns that match a gift and ties the granting and the clean-up to the end of the
 * panel's animations.
 */
#include "kitchen/power_ups/powerup_panel.h"

#include <algorithm>

#include "content/power_ups/power_up_data.h"
#include "framework/popups/animated_popup.h"
#include "kitchen/views/id_mapped_component.h"
#include "progression/rewards/powerup_reward.h"

using Corvane::AnimatedPopup;

void PowerupPanel::OpenPowerupPanel(Rewards rewards, Action onPanelOpened) {
    SetupPowerups(std::move(rewards));
    // Runs after this call has returned, so it keeps its own copy of the callback and reads the
    // rewards from the member.
    const auto grant = [this, onPanelOpened] {
        for (const auto& reward : powerupRewards) reward->ApplyReward(false);
        onPanelOpened();
    };
    // Registered before the trigger, so the completion flag cannot come too early to be heard.
    animator->AddOneShotEvent(AnimatedPopup::OPEN_COMPLETE_FLAG, {this, grant});
    animator->Trigger(AnimatedPopup::OPEN_TRIGGER);
}

void PowerupPanel::ClosePowerupPanel(Action onCloseComplete) {
    const auto finish = [this, onCloseComplete] {
        CleanupPowerupPanel();
        onCloseComplete();
    };
    animator->AddOneShotEvent(AnimatedPopup::CLOSE_COMPLETE_FLAG, {this, finish});
    animator->Trigger(AnimatedPopup::CLOSE_TRIGGER);
}

void PowerupPanel::SetupPowerups(Rewards rewards) {
    powerupRewards = std::move(rewards);
    for (const auto& display : powerupDisplays) {
        // Each column is set either way, so one left from an earlier gift is hidden. Rewards
        // without data match nothing.
        display->Object().SetActive(std::ranges::any_of(powerupRewards, [&](const auto& reward) {
            return reward->Data() && reward->Data()->ID() == display->ID();
        }));
    }
}
