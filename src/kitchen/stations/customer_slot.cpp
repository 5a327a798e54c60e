/*
 * Takes a customer through her stay at one seat. SeatCustomer creates her figure, shows her order
 * and listens for changes of her state, while the chef's visits offer her the contents of both
 * hands. Once she is completed, HandleCustomerCompleted shows any payout and clears the order. The
 * end of her fade then calls ClearSlot, which frees the seat and announces it.
 */
#include "kitchen/stations/customer_slot.h"

#include "app/audio/audio_manager.h"
#include "content/customers/customer_skin_data.h"
#include "content/customers/customer_state.h"
#include "content/power_ups/power_up_data.h"
#include "engine/core/saturating.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/customers/customer_order_display.h"
#include "kitchen/customers/customer_view.h"
#include "kitchen/power_up_timer.h"
#include "kitchen/views/currency_text_fx_controller.h"

namespace {

constexpr auto PLAY_FEVER_TRIGGER = "On";
constexpr auto STOP_FEVER_TRIGGER = "Off";
constexpr auto PLAY_CANDY_TRIGGER = "On";
constexpr auto PLAY_TIP_TRIGGER = "Burst";
constexpr auto DOUBLE_CASH_TRIGGER = "DoubleCash";

} // namespace

CustomerSlot::CustomerSlot(StationParts station, Parts parts)
    : KitchenItemSlot(std::move(station)), parts(std::move(parts)) {}

// Expects a free seat: it overwrites the customer and the view without unsubscribing or destroying
// earlier ones.
void CustomerSlot::SeatCustomer(CustomerPtr customer) {
    customerView = CustomerViewTemplate(customer->CustomerSkin()->SkinResource()).Instantiate(Figure());
    customerInstance = customer;
    customer->OnGameplayStateChanged.Add(this, &CustomerSlot::HandleCustomerCompleted);
    customerView->DisplayCustomer(*customer);
    parts.customerOrderDisplay->DisplayCustomer(customer);
    OnCustomerSeatedInSlot(customer);
}

// A visit to a waiting customer counts as a success even if she takes nothing, so the base class
// does not add its refusal sound. A wrong item has its own sound here, and empty hands make none.
bool CustomerSlot::HandleChefInteraction(ChefController& chef) {
    if (!customerInstance || customerInstance->IsCompleted()) return false;
    if (chef.GetHeldItemCount() > 0 && !IsChefCarryingDesiredItem(chef)) PlaySFX("sfx/serve_wrong");
    ServeCustomer(chef);
    return true;
}

void CustomerSlot::ServeCustomer(ChefController& chef) {
    AttemptToDeliverHand(chef, ChefHand::Left);
    AttemptToDeliverHand(chef, ChefHand::Right);
}

void CustomerSlot::AttemptToDeliverHand(ChefController& chef, ChefHand hand) {
    // A pointer of its own, because serving can complete the order and run handlers that change
    // the slot. The hand is emptied only if she accepts the item.
    const CustomerPtr customer = customerInstance;
    if (customer && customer->TryServeIngredient(chef.GetItem(hand))) chef.EmptyHands(hand);
}

bool CustomerSlot::IsChefCarryingDesiredItem(const ChefController& chef) const {
    return customerInstance && (customerInstance->IsIngredientDesired(chef.GetItem(ChefHand::Left)) ||
                                customerInstance->IsIngredientDesired(chef.GetItem(ChefHand::Right)));
}

void CustomerSlot::HandleCustomerCompleted() {
    // The event comes with every change of gameplay state, and only completion matters here.
    if (!customerInstance->IsCompleted()) return;
    if (customerInstance->WasProperlyServed()) ShowPayout();
    parts.customerOrderDisplay->ClearCustomer();
    customerView->FadeTween()->OnComplete.Add(this, &CustomerSlot::ClearSlot);
    OnCustomerCompleted(customerInstance);
}

void CustomerSlot::ShowPayout() {
    const Earnings pay = customerInstance->GetRewards();
    // With a base of 20, a tip of 5 and an amount of 2, the texts show 40 and 10. Without the
    // power-up the factor is 1. Saturating keeps a huge product at the limit instead of
    // overflowing.
    const int64_t factor = doubleCoinPowerUp ? doubleCoinPowerUp->Amount() : 1;
    parts.currencyTextFXController->PlayCurrencyEarnedAnimation(
        SaturatingMultiply(pay.at(CustomerInstance::BASE_REWARD_KEY), factor),
        SaturatingMultiply(pay.at(CustomerInstance::TIP_REWARD_KEY), factor));
    // Set before the trigger, so that the burst starts with the right value.
    parts.customerTipParticlesController->SetBoolean(DOUBLE_CASH_TRIGGER, IsInDoubleCoinMode());
    parts.customerTipParticlesController->Trigger(PLAY_TIP_TRIGGER);

    const CustomerPatienceState& mood = *customerInstance->CurrentCustomerPatienceState();
    parts.customerFeedback->PlayCompletionFeedback(mood);
    customerView->PlayCompletionFeedback(mood);
}

// Can be called at any time, also on a free seat. Both members are nulled before the event goes
// out, so its listeners already find the seat free. The fade is unsubscribed before the view is
// destroyed and cannot call back here.
void CustomerSlot::ClearSlot() {
    parts.customerOrderDisplay->ClearCustomer();
    if (const auto view = std::exchange(customerView, nullptr)) {
        view->FadeTween()->OnComplete.RemoveAll(this);
        view->Object().Destroy();
    }
    if (const CustomerPtr customer = std::exchange(customerInstance, nullptr)) {
        customer->OnGameplayStateChanged.RemoveAll(this);
        OnCustomerCleanedUp(customer);
    }
}

void CustomerSlot::SetFeverMode(bool on) {
    // Repeating the current mode does nothing, so the animation does not restart.
    if (std::exchange(isInFeverMode, on) == on) return;
    parts.customerOrderDisplay->FeverAnimator()->Trigger(on ? PLAY_FEVER_TRIGGER : STOP_FEVER_TRIGGER);
}

void CustomerSlot::EnableDoubleCoinMode(PowerUpTimer& timer) {
    // The first power-up is kept until the mode is disabled; a second call does not replace it.
    if (!doubleCoinPowerUp) doubleCoinPowerUp = timer.PowerUp();
}

void CustomerSlot::PlayCandyEffect() {
    parts.customerOrderDisplay->CandyAnimator()->Trigger(PLAY_CANDY_TRIGGER);
    PlaySFX("sfx/candy");
}
