/*
 * Plays the reveals of what hangs on path items and calls back when each is done. A present plays
 * its opening, hands over to the gift box popup and then disappears. Trucks and event rewards
 * share an animated reveal, around which each adds its own step: the truck sets a player flag, and
 * the event slips its completion popup in before the caller's callback.
 */
#include "map/path/path_rewards.h"

#include "app/pn_constants.h"
#include "app/popups/tooltip.h"
#include "app/ui_kit/pictures.h"
#include "content/core/tooltip_description.h"
#include "framework/popups/popup_manager.h"
#include "map/events/world_event_layouts.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "progression/data_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;

SmallPresentReward::SmallPresentReward(Ref<AnimatorDriver> presentAnimation, Ref<Image> rewardIcon)
    : presentAnimation(std::move(presentAnimation)), rewardIcon(std::move(rewardIcon)) {}

// Null contents are accepted: the picture is then given an empty address instead of a sprite.
void SmallPresentReward::InitializeReward(std::shared_ptr<ItemReward> contents) {
    reward = std::move(contents);
    kit::Show(rewardIcon, reward ? reward->GetDisplaySprite() : ResourceAddress());
}

void SmallPresentReward::RevealPathReward(bool instantReveal, Action onPathRewardRevealed) {
    onRevealed = std::move(onPathRewardRevealed);
    if (instantReveal) {
        presentAnimation->Trigger(INSTANT_OFF_ANIMATION);
        FinishReveal();
    } else {
        // The listener is added before the trigger, so the end of the opening cannot be missed.
        presentAnimation->AddOneShotEvent(OPEN_ANIMATION_COMPLETE, {this, &SmallPresentReward::OpenGiftBox});
        presentAnimation->Trigger(OPEN_ANIMATION);
        currentState = PresentState::Unlocking;
    }
}

void SmallPresentReward::OpenGiftBox() {
    const auto box =
        ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup<GiftBoxPopup>(GiftBoxPopup::GIFT_BOX_POPUP_ID);
    if (!box) return FinishReveal();
    // Passes the gift box's event on to this present's own listeners, who need not know about the
    // popup. The caller's callback comes later, through FinishReveal.
    box->OnRewardApplied.Add(this, [this] { OnRewardApplied(); });
    box->ShowReward(reward, false, {this, &SmallPresentReward::FinishReveal});
}

// Both the instant and the animated reveal end here, so the state, the hiding and the callback
// stay the same for both.
void SmallPresentReward::FinishReveal() {
    currentState = PresentState::Unlocked;
    // An opened present is gone: it must not take the taps meant for its node.
    Object().SetActive(false);
    onRevealed();
}

void SmallPresentReward::HandleTap() {
    // The tooltip explains a locked present, so taps are ignored from the moment the opening
    // starts.
    if (currentState != PresentState::Locked) return;
    const auto texts = ServiceLocator::Get<DataManager>()->GetTooltipDataByID(LOCKED_PRESENT_TOOLTIP_ID);
    if (!texts) return;
    ServiceLocator::Get<PopupManager>()->ToolTip()->ShowTooltip(PNConstants::PRESENT_ICON_RESOURCE, texts->Title(),
                                                                texts->Body());
}

AnimatedPathReward::AnimatedPathReward(Ref<AnimatorDriver> rewardAnimation)
    : rewardAnimation(std::move(rewardAnimation)) {}

void AnimatedPathReward::RevealPathReward(bool instantReveal, Action onPathRewardRevealed) {
    if (instantReveal) {
        rewardAnimation->Trigger(INSTANT_REVEAL_TRIGGER);
        onPathRewardRevealed();
    } else {
        rewardAnimation->AddOneShotEvent(REVEAL_ANIMATION_COMPLETE_FLAG, std::move(onPathRewardRevealed));
        rewardAnimation->Trigger(REVEAL_TRIGGER);
    }
}

void TruckUnlockReward::RevealPathReward(bool instantReveal, Action onPathRewardRevealed) {
    // The flag is set only by a reveal that the player watches; restoring an opened gate instantly
    // leaves it alone.
    if (!instantReveal) ServiceLocator::Get<DataManager>()->SetPlayerFlag(PNConstants::ENABLE_RATING_FLAG);
    AnimatedPathReward::RevealPathReward(instantReveal, std::move(onPathRewardRevealed));
}

void EventReward::RevealPathReward(bool instantReveal, Action onPathRewardRevealed) {
    if (!instantReveal && onPathRewardRevealed && eventData) {
        // Swaps the callbacks: the caller's is kept aside and ShowCompletePopup takes its place,
        // so the base class runs the popup when the animation ends. An instant reveal, a missing
        // callback or missing event data skips the swap, and the caller's callback goes straight
        // through.
        pathRewardRevealComplete = std::exchange(onPathRewardRevealed, {this, &EventReward::ShowCompletePopup});
    }
    AnimatedPathReward::RevealPathReward(instantReveal, std::move(onPathRewardRevealed));
}

void EventReward::ShowCompletePopup() {
    ServiceLocator::Get<PopupManager>()
        ->CreateAndDisplayPopup(WorldEventCompletePopupTemplate(eventData))
        ->OnPopupClosed.Add(this, [this] { pathRewardRevealComplete(); });
}
