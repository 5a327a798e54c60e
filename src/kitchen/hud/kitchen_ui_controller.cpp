/*
 * Keeps the head-up display in step with one kitchen at a time. InitializeKitchenUI lets go of the
 * previous kitchen, follows the rules this level has and subscribes to fever and instant cook;
 * from then on their events update the widgets. The buttons are polled in LateStep instead. The
 * recipe bar follows the customer passed to UpdateLeastPatientCustomer, unless a chosen ingredient
 * or customer overrides it. CleanupUI undoes every subscription and both overrides.
 */
#include "kitchen/hud/kitchen_ui_controller.h"

#include <cmath>

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "framework/widgets/displays.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/hud/goal_meter.h"
#include "kitchen/hud/kitchen_transitions_animation_controller.h"
#include "kitchen/hud/kitchen_ui_closed_sign_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/power_up_timer.h"
#include "kitchen/recipes/kitchen_recipe_instruction_display.h"
#include "kitchen/rules/rule_instance.h"

using namespace Corvane;

namespace {

constexpr auto ENABLE_FEVER_MODE_ANIMATION_TRIGGER = "Fever_Mode";
constexpr auto EARNED_FEVER_ANIMATION_TRIGGER = "Serve";
constexpr auto DISABLE_FEVER_MODE_ANIMATION_TRIGGER = "Idle";
constexpr auto START_INSTANT_COOK_TRIGGER = "Open";
constexpr auto STOP_INSTANT_COOK_TRIGGER = "Close";
constexpr auto CURRENCY_EARNED_FORMATTER = "{0:n0} / {1:n0}";
constexpr auto CUSTOMERS_IN_QUEUE_FORMATTER_LOCKEY = "PlayerMessage_54";
constexpr auto NONE_IN_LINE_LOCKEY = "PlayerMessage_52";
constexpr int HURRY_SECONDS = 10;

} // namespace

// Number has to match the rule's own type. If it doesn't, or the level lacks the rule, the cast
// gives null: the display is switched off, nothing is subscribed and the caller gets an empty
// reference.
template <class Number>
Ref<RuleInstance<Number>> KitchenUIController::Follow(const char* ruleType, SceneObject& display,
                                                      void (KitchenUIController::*handler)()) {
    const auto rule = std::dynamic_pointer_cast<RuleInstance<Number>>(kitchenController->GetRule(ruleType));
    display.SetActive(rule != nullptr);
    if (rule) rule->OnAmountUpdatedEvent.Add(this, handler);
    return rule.get();
}

void KitchenUIController::InitializeKitchenUI(KitchenController& kitchen,
                                              KitchenTransitionsAnimationController& transitions) {
    using Self = KitchenUIController;
    // Without this, a second call would leave the handlers on the old kitchen and its rules.
    CleanupUI();
    // Has to be set before the calls to Follow, which look the rules up in it.
    kitchenController = kitchen;
    kitchenTransitionsAnimationController = transitions;

    servedRule =
        Follow<int32_t>(RuleTypes::SERVED, parts.customersServedDisplay->Object(), &Self::HandleCustomersServedUpdate);
    seatedRule =
        Follow<int32_t>(RuleTypes::SEATED, parts.customersSeatedDisplay->Object(), &Self::HandleCustomersSeatedUpdate);
    currencyRule =
        Follow<int64_t>(RuleTypes::CURRENCY, parts.currencyEarnedDisplay->Object(), &Self::HandleCurrencyEarnedUpdate);
    timeRule = Follow<float>(RuleTypes::TIME, parts.timerDisplay->Object(), &Self::HandleTimerUpdate);
    parts.burnRestriction->SetActive(kitchen.HasRule(RuleTypes::BURN));
    parts.walkoutRestriction->SetActive(kitchen.HasRule(RuleTypes::WALKOUT));
    parts.trashRestriction->SetActive(kitchen.HasRule(RuleTypes::TRASH));
    // Comes after the rules are followed, so that their displays show the current amounts before
    // the first event arrives.
    PlayResetAnimations();

    kitchen.OnNewFeverPercentEvent.Add(this, &Self::UpdateFeverBar);
    kitchen.OnEnteredFeverMode.Add(this, &Self::EnableFever);
    kitchen.OnExitedFeverMode.Add(this, &Self::DisableFever);
    // Fills the bar at once instead of waiting for the next change.
    UpdateFeverBar(kitchen.PercentFever());

    PowerUpTimer& instantCook = *kitchen.GetPowerUpTimer(KitchenController::INSTANT_COOK);
    instantCook.PowerUpStarted.Add(this, &Self::EnableInstantCook);
    instantCook.PowerUpEnded.Add(this, &Self::DisableInstantCook);
}

void KitchenUIController::CleanupUI() {
    // Emptied first, so a second clean-up returns at the next line and LateStep turns the buttons
    // off.
    const auto kitchen = std::exchange(kitchenController, {});
    if (!kitchen) return;

    // Generic because the rules count in different number types. A rule that was not followed is
    // empty and is skipped.
    const auto leave = [this](auto& rule) {
        if (const auto followed = std::exchange(rule, {})) followed->OnAmountUpdatedEvent.RemoveAll(this);
    };
    leave(servedRule);
    leave(seatedRule);
    leave(currencyRule);
    leave(timeRule);
    kitchen->OnNewFeverPercentEvent.RemoveAll(this);
    kitchen->OnEnteredFeverMode.RemoveAll(this);
    kitchen->OnExitedFeverMode.RemoveAll(this);
    PowerUpTimer& instantCook = *kitchen->GetPowerUpTimer(KitchenController::INSTANT_COOK);
    instantCook.PowerUpStarted.RemoveAll(this);
    instantCook.PowerUpEnded.RemoveAll(this);

    // Drops an override customer too, along with the subscription to their orders.
    SetOverrideIngredient({});
    parts.kitchenRecipeDisplay->HideInstructions(true);
}

// The sign is taken down before the rules are refreshed, since a queue or clock that has still run
// out puts it straight back up.
void KitchenUIController::PlayResetAnimations() {
    parts.closedSign->HideSign();
    RefreshRules();
}

void KitchenUIController::LateStep() {
    // Without a kitchen this is false, which also keeps the next line from asking one whether
    // candy can be used.
    const bool playing = kitchenController && KitchenController::IsPlaying();
    const bool candyHelps = playing && kitchenController->CanUseItem(PNConstants::PLAYER_CANDY_KEY);
    parts.pauseButton->SetInteractable(playing);
    parts.candyButton->SetInteractable(candyHelps);
    DriverOf(parts.candyButton->Object())->SetBoolean("Useful", candyHelps);
}

void KitchenUIController::HandleCandyButton() {
    if (kitchenController) kitchenController->TryUseItem(PNConstants::PLAYER_CANDY_KEY);
}

void KitchenUIController::RefreshRules() {
    if (servedRule) HandleCustomersServedUpdate();
    if (seatedRule) HandleCustomersSeatedUpdate();
    if (currencyRule) HandleCurrencyEarnedUpdate();
    if (timeRule) HandleTimerUpdate();
}

void KitchenUIController::HandleCustomersServedUpdate() {
    const int32_t served = servedRule->CurrentAmount(), target = servedRule->TargetAmount();
    parts.customersServedDisplay->Show(served, target, Format(PNConstants::PROGRESS_FORMATTER, served, target));
}

void KitchenUIController::HandleCurrencyEarnedUpdate() {
    const int64_t earned = currencyRule->CurrentAmount(), target = currencyRule->TargetAmount();
    parts.currencyEarnedDisplay->Show(earned, target,
                                      FormatIn(LanguageNumberSymbols(), CURRENCY_EARNED_FORMATTER, earned, target));
}

void KitchenUIController::HandleCustomersSeatedUpdate() {
    // With a target of 12 and 9 seated, 3 are left to come. At 12 seated the text changes to the
    // one for an empty line and the kitchen closes.
    const int32_t left = seatedRule->TargetAmount() - seatedRule->CurrentAmount();
    parts.customersSeatedDisplay->SetText(left > 0 ? Format(Translate(CUSTOMERS_IN_QUEUE_FORMATTER_LOCKEY), left)
                                                   : Translate(NONE_IN_LINE_LOCKEY));
    DriverOf(parts.customersSeatedDisplay->Object())->Trigger("Bump");
    if (left <= 0) CloseForTheDay();
}

void KitchenUIController::HandleTimerUpdate() {
    const float left = kitchenController->GetTimeRemaining();
    // Stands before the early return below. After a reset with the clock still at zero the shown
    // second has not changed, yet the sign has to go up again.
    if (left <= 0) CloseForTheDay();

    // Rounded up, so 9.2 seconds counts as 10 and already hurries, and zero appears only when the
    // time is really up. A step from 9.2 to 9.1 stays on 10 and leaves the text alone.
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds == std::exchange(shownSeconds, seconds)) return;
    parts.timerDisplay->SetText(PNUtils::CreateTimerString(left));
    if (seconds > 0 && seconds <= HURRY_SECONDS) DriverOf(parts.timerDisplay->Object())->Trigger("Hurry");
}

// May be called over and over: the sign and the door each ignore a request for the state they are
// in.
void KitchenUIController::CloseForTheDay() {
    parts.closedSign->ShowSign();
    kitchenTransitionsAnimationController->SetTheDoorAjar();
}

void KitchenUIController::UpdateFeverBar(float percent) {
    parts.feverAnimationController->Trigger(EARNED_FEVER_ANIMATION_TRIGGER);
    parts.feverBar->SetFill(percent);
}

void KitchenUIController::EnableFever() {
    parts.feverAnimationController->Trigger(ENABLE_FEVER_MODE_ANIMATION_TRIGGER);
}

void KitchenUIController::DisableFever() {
    parts.feverAnimationController->Trigger(DISABLE_FEVER_MODE_ANIMATION_TRIGGER);
}

void KitchenUIController::EnableInstantCook() {
    parts.instantCookAnimator->Trigger(START_INSTANT_COOK_TRIGGER);
}

void KitchenUIController::DisableInstantCook() {
    parts.instantCookAnimator->Trigger(STOP_INSTANT_COOK_TRIGGER);
}

// A chosen ingredient comes first, then a chosen customer, then the one passed in. A chosen
// customer who has completed is dropped before the choice is made.
void KitchenUIController::UpdateLeastPatientCustomer(const CustomerPtr& customer) {
    if (overrideCustomerInstance && overrideCustomerInstance->IsCompleted()) ClearOverrideCustomer();

    if (!overrideIngredientID.empty()) {
        parts.kitchenRecipeDisplay->DisplayRecipeByOutputIngredientID(overrideIngredientID);
    } else {
        DisplayRecipeByCustomer(overrideCustomerInstance ? overrideCustomerInstance : customer);
    }
}

// No customer hides the bar. A customer whose orders are all resolved changes nothing, so the last
// recipe stays up.
void KitchenUIController::DisplayRecipeByCustomer(const CustomerPtr& customer) {
    if (!customer) {
        parts.kitchenRecipeDisplay->HideInstructions(false);
    } else if (const OrderPtr order = customer->GetFirstUnresolvedOrder()) {
        parts.kitchenRecipeDisplay->DisplayRecipeByOutputIngredientData(order->GetIngredientData());
    }
}

void KitchenUIController::SetOverrideCustomer(const CustomerPtr& customer) {
    // Clears both kinds of override, so only one holds at a time. It also removes the old handler,
    // so choosing the same customer twice does not subscribe twice.
    SetOverrideIngredient({});
    overrideCustomerInstance = customer;
    if (!customer) return;
    customer->OnOrderStatusUpdate.Add(this, [this](OrderInstance&, OrderInstance::OrderStatus status) {
        // Any of the customer's orders that leaves the active state ends the override, not just
        // the one on display.
        if (status != OrderInstance::OrderStatus::Active) ClearOverrideCustomer();
    });
    // At once, not on the next playing frame: the tap answers even while the level stands still, and a tutorial
    // that points at the bar next finds it open.
    DisplayRecipeByCustomer(customer);
}

void KitchenUIController::SetOverrideIngredient(const std::string& ingredientID) {
    ClearOverrideCustomer();
    overrideIngredientID = ingredientID;
}

void KitchenUIController::ClearOverrideCustomer() {
    // The customer is let go together with the handler, so no later order of theirs can clear an
    // override set since.
    if (const CustomerPtr customer = std::exchange(overrideCustomerInstance, {})) {
        customer->OnOrderStatusUpdate.RemoveAll(this);
    }
}

void KitchenUIController::HandleIngredientCompleted(ApplianceInstance& /*appliance*/, IngredientPtr output) {
    // Once the wanted ingredient is made, the next UpdateLeastPatientCustomer goes back to a
    // customer's recipe. No output, or a different one, leaves the override standing.
    if (output && output->IngredientID() == overrideIngredientID) overrideIngredientID.clear();
}
