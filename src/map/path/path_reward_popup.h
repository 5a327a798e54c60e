#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class Image;
class ItemReward;
class Text;

/// Shows one reward and grants it when it is claimed: a plainer sister of the gift box.
class PathRewardPopup : public Corvane::AnimatedPopup {
public:
    PathRewardPopup(Ref<Image> rewardIcon, Ref<Text> rewardText);

    void Initialize(std::shared_ptr<ItemReward> reward, Action onRewardClaimed);
    void HandleClaimButton();

private:
    void HandleRewardClaimed();

    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    std::shared_ptr<ItemReward> pathReward;
    Action onClaimed;
};

Template<PathRewardPopup> PathRewardPopupTemplate();
