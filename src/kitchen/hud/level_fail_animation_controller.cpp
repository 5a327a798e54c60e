/*
 * Shows why a level was lost and calls back when the showing is over. A missed goal is answered by
 * a shake of its bar, timed by the bar's own animator. For a broken restriction the card is filled
 * and the highlight aimed first, and then a routine opens them, holds them and closes them. The
 * rule's type string picks the bar, the card's content and the highlight's size.
 */
#include "kitchen/hud/level_fail_animation_controller.h"

#include "app/audio/audio_manager.h"
#include "app/pn_utils.h"
#include "app/streaming/resource_manager.h"
#include "content/power_ups/keep_going_data.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/rules/rule_instance.h"
#include "progression/data_manager.h"
#include "tutorials/overlay/tutorial_highlight.h"

using namespace Corvane;

namespace {

constexpr auto SHAKE_TRIGGER = "FailState";
constexpr auto SHAKE_OVER_FLAG = "AnimOver";
constexpr Vec2 BURNT_HIGHLIGHT_SCALE{1.35f, 1.35f};
constexpr Vec2 TRASH_HIGHLIGHT_SCALE{1.1f, 1.1f};
constexpr Vec2 CUSTOMER_SLOT_HIGHLIGHT_SCALE{1.6f, 1.6f};
constexpr float TARGET_HIGHLIGHT_DWELL_TIME = 1;
/// How far above or below the middle of the screen the card stands, to keep clear of the highlight.
constexpr float CARD_OFFSET = 170;

} // namespace

void KitchenFailStatePopup::SetupFailStatePopup(const KeepGoingData& failure) {
    const auto resources = ServiceLocator::Get<ResourceManager>();
    failureIcon->SetSprite(resources->GetSprite(ResourceManager::KEEP_GOING_KEY, failure.IconAddress()));
    failureDescription->SetText(failure.DisplayMessage());
}

void LevelFailAnimationController::PlayMissedGoalAnimations(const AbstractRuleInstance& missedGoal, Action onComplete) {
    const std::string& type = missedGoal.RuleType();
    // The callback runs here before the method returns, so a caller must be ready for it at once.
    if (type != RuleTypes::CURRENCY && type != RuleTypes::SERVED) return onComplete();

    const auto& bar = type == RuleTypes::CURRENCY ? parts.currencyGoalBar : parts.serviceGoalBar;
    // The listener is added before the trigger, so the end of the shake cannot be missed. The
    // callback is moved away here and must not be used below.
    bar->AddOneShotEvent(SHAKE_OVER_FLAG, std::move(onComplete));
    bar->Trigger(SHAKE_TRIGGER);
}

void LevelFailAnimationController::PlayFailedRestriction(Ref<SceneObject> highlightedItem,
                                                         const AbstractRuleInstance& failedRestriction,
                                                         Action onAnimationComplete) {
    // Without data for this rule type the old text stays in the card, and ShowFailure is told to
    // leave the card closed.
    const auto failure = KitchenServices::Data().GetContinueDataForCondition(failedRestriction.RuleType());
    if (failure) parts.failPopup->SetupFailStatePopup(*failure);
    if (highlightedItem) Aim(*highlightedItem, failedRestriction.RuleType());
    StartRoutine(ShowFailure(static_cast<bool>(highlightedItem), failure != nullptr, std::move(onAnimationComplete)));
}

void LevelFailAnimationController::Aim(const SceneObject& item, const std::string& ruleType) const {
    TutorialHighlight& highlight = *parts.failHighlight;
    const Camera& camera = *Camera::Main();
    highlight.SetHighlightPosition(PNUtils::WorldPostionToUIPosition(camera, item.Position(), *parts.kitchenUICanvas));
    // The card goes to the half opposite the item. With the camera at y 1, an item at y 3 puts it
    // at -170. An item level with the camera counts as lower and puts it at +170.
    const bool inUpperHalf = item.Position().y > camera.Object().Position().y;
    parts.failPopup->Object().SetLocalPosition({0, inUpperHalf ? -CARD_OFFSET : CARD_OFFSET});

    if (ruleType == RuleTypes::BURN) {
        highlight.SetHighlightScale(BURNT_HIGHLIGHT_SCALE);
    } else if (ruleType == RuleTypes::WALKOUT) {
        highlight.SetHighlightScale(CUSTOMER_SLOT_HIGHLIGHT_SCALE);
    } else if (ruleType == RuleTypes::TRASH) {
        highlight.SetHighlightScale(TRASH_HIGHLIGHT_SCALE);
    } else {
        // The position is already set by now, and the highlight keeps the scale it had before.
        Log::Error("Unknown restriction: {0}", ruleType);
    }
}

Routine LevelFailAnimationController::ShowFailure(bool withHighlight, bool withCard, Action onComplete) {
    PlaySFX("sfx/level_lost");
    parts.failHighlight->Object().SetActive(withHighlight);
    if (withHighlight) parts.failHighlight->Open();
    if (withCard) {
        parts.failPopup->OnPopupWillOpen(nullptr);
        co_await parts.failPopup->ShowPopup();
    }
    // The wait starts after the card has opened, so that the opening does not use up its time.
    co_await WaitForSeconds(TARGET_HIGHLIGHT_DWELL_TIME);

    // The flag is shared because both the callback and the wait below need it. It starts as true
    // when there is no highlight, so that the wait can end without one.
    const auto highlightClosed = std::make_shared<bool>(!withHighlight);
    parts.failHighlight->Close({this, [highlightClosed] { *highlightClosed = true; }});
    // The highlight closes while the card hides, and the routine goes on when the slower of the
    // two is done.
    if (withCard) co_await parts.failPopup->HidePopup();
    co_await WaitUntil([highlightClosed] { return *highlightClosed; });
    parts.failHighlight->Object().SetActive(false);
    onComplete();
}
