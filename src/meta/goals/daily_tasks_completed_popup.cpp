/*
 * Shows the current daily prize when the popup opens and applies it on the first claim, with a
 * data manager method passed along as the callback. Without a prize nothing is shown or applied,
 * yet a claim still closes the popup.
 */
#include "meta/goals/daily_tasks_completed_popup.h"

#include "app/audio/audio_manager.h"
#include "meta/daily_reward/reward_display.h"
#include "progression/data_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;

void DailyTasksCompletedPopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AnimatedPopup::OnPopupWillOpen(manager);
    if (const auto& prize = ServiceLocator::Get<DataManager>()->GetCurrentDailyPrize()) {
        rewardDisplay->DisplayReward(prize, false);
    }
}

void DailyTasksCompletedPopup::HandleDailyTaskPrizeClaimed() {
    // exchange sets the flag and returns its old value, so a second press stops here before the
    // prize could be applied twice.
    if (std::exchange(hasClaimed, true)) return;
    const auto data = ServiceLocator::Get<DataManager>();
    if (const auto prize = data->GetCurrentDailyPrize()) {
        PlaySFX("sfx/reward");
        prize->ApplyReward(false, {data, &DataManager::HandleReceivingDailyTaskPrize});
    }
    ClosePopup();
}
