/*
 * Takes a level from its last moment to its result. CompleteLevel stops play, judges the rules and
 * starts the matching animation, whose callback leads to the success popup or to an offer to keep
 * going. Accepting that offer resumes the same level; otherwise the level is lost and may be
 * retried from a fresh set-up. LevelStarted and currentCompleteState are shared by these steps, so
 * that callbacks arriving late can tell that the level was already judged or quit.
 */
#include "app/pn_constants.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "framework/core/service_locator.h"
#include "framework/popups/popup_manager.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/cooking/appliance_instance.h"
#include "kitchen/hud/kitchen_transitions_animation_controller.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/hud/level_fail_animation_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/popups/fail_popup.h"
#include "kitchen/popups/keep_going_popup.h"
#include "kitchen/popups/success_popup.h"
#include "kitchen/rules/rule_instance.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/scene/screen_cover.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/stations/trash_can.h"
#include "kitchen/views/appliance_view.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;
using KitchenServices::Data;

namespace {

template <class T>
Ref<T> Open(const Template<T>& popup) {
    return ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(popup);
}

} // namespace

void KitchenController::HandleLevelCompleted() {
    // Several calls may be waiting for the same tutorial to end; CompleteLevel lets just the first
    // of them judge the level.
    if (LevelStarted()) StartRoutine(WaitForTutorials({this, &KitchenController::CompleteLevel}));
}

Routine KitchenController::WaitForTutorials(Action onTutorialComplete) {
    co_await WaitUntil([] { return !KitchenServices::InTutorial(); });
    onTutorialComplete();
}

void KitchenController::CompleteLevel() {
    // Clearing the flag while reading it makes the judgement happen once, and also drops a call
    // that was still waiting when the player quit.
    if (!std::exchange(LevelStarted(), false)) return;
    parts.chef->StopWalkingAnimation();

    const Verdict verdict = Judge();
    // A failed restriction outranks a missed goal and loses the level even if every goal is
    // reached. An exceeded limit alone does not: without a missed goal the level is won.
    if (const RulePtr restriction = verdict.failedRestriction) {
        parts.failAnimationController->PlayFailedRestriction(
            CulpritOf(*restriction), *restriction,
            {this, [this, verdict] { PlayLoss(verdict.failedRestriction, verdict.missedGoal); }});
    } else if (verdict.missedGoal) {
        parts.failAnimationController->PlayMissedGoalAnimations(
            *verdict.missedGoal, {this, [this, verdict] { PlayLoss(verdict.exceededLimit, verdict.missedGoal); }});
    } else {
        parts.kitchenTransitionsAnimationController->PlayOutroAnimations(
            *this, true, {this, &KitchenController::HandleLevelSucceeded});
    }
}

// Finds the object to point at for a broken restriction. The result is empty for other rule types,
// or when no burnt appliance or walkout seat has been recorded.
Ref<SceneObject> KitchenController::CulpritOf(const AbstractRuleInstance& restriction) const {
    const std::string& type = restriction.RuleType();
    if (type == RuleTypes::BURN && lastBurntAppliance) {
        return lastBurntAppliance->Display()->Object().GetComponentInParent<KitchenItemSlot>()->Object();
    }
    if (type == RuleTypes::WALKOUT && lastWalkoutCustomerSlot) return lastWalkoutCustomerSlot->Object();
    if (type == RuleTypes::TRASH) return parts.trash->Object();
    return {};
}

void KitchenController::PlayLoss(RulePtr failedCondition, RulePtr missedGoal) {
    // The player can quit while the animation plays. That has already raised OnLevelFinished, so
    // going on would end the level a second time.
    if (currentCompleteState == LevelCompleteState::Quit) return;
    parts.kitchenTransitionsAnimationController->PlayOutroAnimations(
        *this, false, {this, [=, this] { OfferContinue(failedCondition, missedGoal); }});
}

// The kitchen is not cleaned up yet, since accepting the offer continues with the same customers
// and earnings. Only HandleLevelFailed makes the loss final.
void KitchenController::OfferContinue(RulePtr failedCondition, RulePtr missedGoal) {
    Open(KeepGoingPopupTemplate())
        ->Initialize(std::make_shared<LevelReport>(*this), std::move(failedCondition), std::move(missedGoal),
                     hasUsedVideoContinue, {this, &KitchenController::HandleKeepGoingSuccess},
                     {this, &KitchenController::HandleLevelFailed});
    Data().SetPlayerFlag(PNConstants::FAILED_LEVEL_FLAG);
    OnContinueOffered();
}

// Resumes the level where it stopped. Patience and burn progress are reset so that play does not
// restart on the brink of the same loss.
void KitchenController::HandleKeepGoingSuccess(KeepGoingOptions keepGoingOption) {
    if (keepGoingOption == KeepGoingOptions::Video) hasUsedVideoContinue = true;
    // A customer is requested even if spawning stays off below: with nobody seated, there would be
    // no departure to bring HandleCustomerCleanedUp to the end of the level.
    forceAttemptToSpawnCustomer = true;
    enableCustomerSpawning = !HasMetAllEndConditions();
    RefillEveryonesPatience();
    for (const AppliancePtr& appliance : GetAppliances()) appliance->ResetBurnProgress();
    parts.kitchenTransitionsAnimationController->PlayResetAnimations(*this);
    if (enableCustomerSpawning) parts.kitchenUI->PlayResetAnimations();
    // Play is switched on last, after the kitchen has been put in order.
    LevelStarted() = true;
}

void KitchenController::HandleLevelSucceeded() {
    if (currentCompleteState == LevelCompleteState::Quit) return;
    CleanUpKitchen();
    // The state is set before the report is built, because the report is made from this
    // controller.
    currentCompleteState = LevelCompleteState::Won;
    const auto report = std::make_shared<LevelReport>(*this);
    Open(SuccessPopupTemplate())->Initialize(report, {this, [this, report] { OnLevelFinished(report); }});
}

void KitchenController::HandleLevelFailed() {
    CleanUpKitchen();
    currentCompleteState = LevelCompleteState::Lost;
    const auto report = std::make_shared<LevelReport>(*this);
    // This is asked before a life is taken. A player who cannot start a level gets no retry popup,
    // and the level finishes straight away.
    if (!Data().CanStartALevel()) {
        OnLevelFinished(report);
        return;
    }
    if (!Data().HasInfiniteLives()) Data().UseItem(PNConstants::PLAYER_LIVES_KEY);
    Open(FailPopupTemplate())->Initialize(report, {this, &KitchenController::HandleRetry}, {this, [this, report] {
                                                                                                OnLevelFinished(report);
                                                                                            }});
}

void KitchenController::HandlePauseScreenQuit() {
    // Both values change before the event goes out, so a judgement still waiting or an animation
    // still playing finds the level over and stops.
    LevelStarted() = false;
    currentCompleteState = LevelCompleteState::Quit;
    OnLevelFinished(std::make_shared<LevelReport>(*this));
}

void KitchenController::HandleRetry() {
    ServiceLocator::Get<PNAnalyticsManager>()->RegisterEvent(
        PNAnalyticsManager::LEVEL_RETRY_EVENT, {{"level", Level().ID()}, {"world", levelData->World()->ID()}});
    StartRoutine(ResetKitchen());
}

// Rebuilds the level behind a loading screen and starts it only once the screen is uncovered, so
// no play time passes unseen. The empty list means that the power-ups chosen for the first attempt
// are not used up again.
Routine KitchenController::ResetKitchen() {
    co_await CoverScreen(PNConstants::DEFAULT_LOADING_SCREEN);
    // Hiding her puts her animators back to their first pose.
    parts.chef->Object().SetActive(false);
    co_await LetSceneSettle();
    CleanUpKitchen();
    SetupKitchen(levelData, {});
    parts.kitchenTransitionsAnimationController->ReopenTheDoor();
    co_await LetSceneSettle();
    co_await UncoverScreen(PNConstants::DEFAULT_LOADING_SCREEN);
    StartLevel();
}
