/*
 * Shows a reward and grants it at most once per ShowReward: the claim takes it out of
 * displayedReward before applying it, and the popup closes when ApplyReward calls back.
 */
#include "meta/daily_reward/gift_box_popup.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "meta/daily_reward/reward_display.h"
#include "progression/rewards/multi_reward_reward.h"

void GiftBoxPopup::ShowReward(std::shared_ptr<ItemReward> reward, bool doubled, Action onClaimed) {
    displayedReward = std::move(reward);
    hasDoubledReward = doubled;
    onRewardClaimed = std::move(onClaimed);

    const auto bundle = std::dynamic_pointer_cast<MultiRewardReward>(displayedReward);
    // A plain reward is wrapped in a list of one, so single rewards and bundles share the loop.
    for (const auto& shown : bundle ? bundle->InternalRewards() : RewardList{displayedReward}) {
        displayTemplate.Instantiate(giftRewardParent)->DisplayReward(shown, hasDoubledReward);
    }
}

void GiftBoxPopup::HandleClaimButton() {
    const auto reward = std::exchange(displayedReward, nullptr);
    if (!reward) return;
    PlaySFX("sfx/reward");
    reward->ApplyReward(hasDoubledReward, {this, &GiftBoxPopup::HandleRewardApplied});
}

void GiftBoxPopup::HandleRewardApplied() {
    OnRewardApplied();
    ClosePopup(onRewardClaimed);
}
