/*
 * Shows one reward and grants it when the player claims it. Initialize fills the picture and text,
 * the claim button applies the reward, and the reward's own callback then tells the caller and
 * closes the popup.
 */
#include "map/path/path_reward_popup.h"

#include <utility>

#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "progression/rewards/item_reward.h"

PathRewardPopup::PathRewardPopup(Ref<Image> rewardIcon, Ref<Text> rewardText)
    : rewardIcon(std::move(rewardIcon)), rewardText(std::move(rewardText)) {}

// Must be called before the popup can be claimed, with a reward that is not null, since it is read
// at once.
void PathRewardPopup::Initialize(std::shared_ptr<ItemReward> reward, Action onRewardClaimed) {
    pathReward = std::move(reward);
    onClaimed = std::move(onRewardClaimed);
    rewardText->SetText(pathReward->GetRewardGainString());
    kit::Show(rewardIcon, pathReward->GetDisplaySprite());
}

void PathRewardPopup::HandleClaimButton() {
    // Emptying the field first makes a second tap harmless: it finds null and does not apply the
    // reward again.
    const auto reward = std::exchange(pathReward, nullptr);
    if (reward) reward->ApplyReward(false, {this, &PathRewardPopup::HandleRewardClaimed});
}

void PathRewardPopup::HandleRewardClaimed() {
    // The caller hears of the claim before the popup starts to close.
    onClaimed();
    ClosePopup();
}

Template<PathRewardPopup> PathRewardPopupTemplate() {
    return {"Popup_PathReward", [](Ref<SceneObject> root) {
                const auto dialog = kit::Dialog(root, {.title = "PathReward_Title", .width = 760});
                const auto stage = kit::Box(dialog.body, "Stage").Height(280);
                kit::Sunburst(stage, 420);
                const auto icon = kit::Picture(stage, "Reward").Size(220, 220).Animated(kit::BOB);
                const auto popup =
                    MakePopup<PathRewardPopup>(root, icon, kit::Value(dialog.body, "Gain", kit::HEADING));
                kit::Button(dialog.buttons, "Button - Claim", "PathReward_Claim")
                    ->OnClick.Add(popup, &PathRewardPopup::HandleClaimButton);
                return popup;
            }};
}
