#include "meta/daily_reward/gift_box_popup.h"

#include <utility>

#include "progression/rewards/item_reward.h"

void GiftBoxPopup::ShowReward(std::shared_ptr<ItemReward> reward, bool hasDoubledReward, Action onRewardClaimed) {
    // TODO: show the box and what comes out of it.
    shownReward = std::move(reward);
    isDoubled = hasDoubledReward;
    onClaimed = std::move(onRewardClaimed);
}

void GiftBoxPopup::ClaimReward() {
    const auto reward = std::exchange(shownReward, nullptr);
    if (reward) reward->ApplyReward(isDoubled, {this, [this] { ClosePopup(onClaimed); }});
}
