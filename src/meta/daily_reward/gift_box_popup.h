#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class ItemReward;

/// Shows a reward coming out of a gift box, and grants it when the player claims it.
class GiftBoxPopup : public Corvane::AnimatedPopup {
public:
    static constexpr const char* POPUP_ID = "Popup_GiftBoxReward";

    /// Calls back once the reward has been granted and the popup has closed.
    void ShowReward(std::shared_ptr<ItemReward> reward, bool hasDoubledReward, Action onRewardClaimed);
    /// The claim button.
    void ClaimReward();

private:
    std::shared_ptr<ItemReward> shownReward;
    bool isDoubled = false;
    Action onClaimed;
};

Template<GiftBoxPopup> GiftBoxPopupTemplate();
