#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class ItemReward;
class RewardDisplay;

/// Shows a reward, or each part of a bundle, coming out of a gift box, and grants it when the player claims it.
class GiftBoxPopup : public Corvane::AnimatedPopup {
public:
    static constexpr const char* GIFT_BOX_POPUP_ID = "Popup_GiftBoxReward";

    GiftBoxPopup(Template<RewardDisplay> displayTemplate, Ref<SceneObject> giftRewardParent)
        : displayTemplate(std::move(displayTemplate)), giftRewardParent(std::move(giftRewardParent)) {}

    /// Raised in the frame in which the reward is granted, before the popup closes.
    Event<> OnRewardApplied;

    /// Calls back once the reward has been granted and the popup has closed.
    void ShowReward(std::shared_ptr<ItemReward> reward, bool doubled, Action onClaimed);
    /// Only the first press counts.
    void HandleClaimButton();

private:
    void HandleRewardApplied();

    Template<RewardDisplay> displayTemplate;
    Ref<SceneObject> giftRewardParent;
    /// Null once it has been claimed.
    std::shared_ptr<ItemReward> displayedReward;
    bool hasDoubledReward = false;
    Action onRewardClaimed;
};

Template<GiftBoxPopup> GiftBoxPopupTemplate();
