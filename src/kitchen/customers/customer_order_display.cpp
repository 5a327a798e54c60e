/*
 * Mirrors a customer in her order bubble by listening to her events and to those of her dishes.
 * DisplayCustomer drops the previous customer, subscribes to the new one, copies her present state
 * into the widgets and hands each dish to a slot; from then on the handlers keep bar, colour,
 * wiggle and visibility up to date. ClearCustomer undoes all of this, and both the bubble and its
 * slots can be reused for the next customer.
 */
#include "kitchen/customers/customer_order_display.h"

#include "app/audio/audio_manager.h"
#include "content/customers/customer_state.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"

using namespace Corvane;

namespace {

constexpr auto BACK_TO_IDLE_ANIMATION_TRIGGER = "Back_To_Idle";
constexpr auto SUCCESS_ANIMATION_TRIGGER = "Success";
constexpr auto FAIL_ANIMATION_TRIGGER = "Fail";
constexpr auto FADE_ON_ANIMATION_TRIGGER = "FadeOn";
constexpr auto FADE_OFF_ANIMATION_TRIGGER = "FadeOff";
constexpr auto LOW_PATIENCE_ANIMATION_BOOLEAN = "LowPatience";

} // namespace

OrderUIIngredientDisplay::OrderUIIngredientDisplay(Ref<Image> image, Ref<AnimatorDriver> animationController,
                                                   Ref<SceneObject> plusSymbols)
    : UIIngredientDisplay(std::move(image)),
      animationController(std::move(animationController)),
      plusSymbols(std::move(plusSymbols)) {}

// Clearing first takes the listener off the slot's earlier order, so a reused slot reacts to its
// new dish alone.
void OrderUIIngredientDisplay::DisplayOrder(OrderPtr newOrder) {
    ClearOrder();
    order = std::move(newOrder);
    Object().SetActive(true);
    if (plusSymbols) plusSymbols->SetActive(true);
    DisplayIngredient(order->GetIngredientData());
    order->OnOrderStatusChanged.Add(this, &OrderUIIngredientDisplay::OrderFufillmentStatusChange);
}

void OrderUIIngredientDisplay::ClearOrder() {
    // The member is emptied before the listener goes, and the pointer returned by the exchange
    // keeps the order alive until the statement ends.
    if (order) std::exchange(order, nullptr)->OnOrderStatusChanged.RemoveAll(this);
    if (plusSymbols) plusSymbols->SetActive(false);
    Object().SetActive(false);
}

void OrderUIIngredientDisplay::OrderFufillmentStatusChange() {
    // The last dish completes the customer, which clears the bubble before the news gets here.
    if (!order) return;
    switch (order->CurrentOrderStatus()) {
        case OrderInstance::OrderStatus::Active: return animationController->Trigger(BACK_TO_IDLE_ANIMATION_TRIGGER);
        case OrderInstance::OrderStatus::Completed: return animationController->Trigger(SUCCESS_ANIMATION_TRIGGER);
        case OrderInstance::OrderStatus::Failed: return animationController->Trigger(FAIL_ANIMATION_TRIGGER);
    }
}

void CustomerOrderDisplay::DisplayCustomer(CustomerPtr customer) {
    ClearCustomer();
    customerInstance = customer;
    customer->OnPatienceUpdated.Add(this, &CustomerOrderDisplay::HandleCustomerPatienceUpdate);
    customer->OnPatienceStateChanged.Add(this, &CustomerOrderDisplay::HandleCustomerPatienceStateChanged);
    customer->OnGameplayStateChanged.Add(this, &CustomerOrderDisplay::HandleCustomerGameplayStateChanged);
    // Events report later changes only, so the present values are pushed through the same handlers
    // once. The customer must already have a patience band here, because the band handler
    // dereferences it.
    HandleCustomerPatienceUpdate(customer->PatiencePercent());
    HandleCustomerPatienceStateChanged(customer->CurrentCustomerPatienceState(), nullptr);
    HandleCustomerGameplayStateChanged();

    // Dishes beyond the available slots are not shown: five orders on three slots display the
    // first three, while the customer still waits for all five.
    const size_t dishCount = std::min(customer->Orders().size(), parts.orderUIIngredientDisplays.size());
    Arrange(dishCount);
    for (size_t i = 0; i < dishCount; ++i) parts.orderUIIngredientDisplays[i]->DisplayOrder(customer->Orders()[i]);
}

void CustomerOrderDisplay::ClearCustomer() {
    for (const auto& dish : parts.orderUIIngredientDisplays) dish->ClearOrder();
    if (const CustomerPtr customer = std::exchange(customerInstance, nullptr)) {
        customer->OnPatienceUpdated.RemoveAll(this);
        customer->OnPatienceStateChanged.RemoveAll(this);
        customer->OnGameplayStateChanged.RemoveAll(this);
    }
    SetDisplayed(false);
}

void CustomerOrderDisplay::HandleCustomerPatienceUpdate(float fraction) {
    parts.patienceBar->SetFill(fraction);
}

void CustomerOrderDisplay::HandleCustomerPatienceStateChanged(CustomerInstance::PatienceState newBand,
                                                              CustomerInstance::PatienceState) {
    parts.patienceBar->FillImage()->SetColour(newBand->PatienceBarColour());
    parts.controller->SetBoolean(LOW_PATIENCE_ANIMATION_BOOLEAN, newBand->IsOrderWidgetWiggling());
}

void CustomerOrderDisplay::HandleCustomerGameplayStateChanged() {
    // The state is read from the customer and not from the event, which lets DisplayCustomer call
    // this directly; with no customer the bubble hides.
    SetDisplayed(customerInstance && customerInstance->CurrentCustomerGameplayState()->ShowOrderWidget());
}

void CustomerOrderDisplay::SetDisplayed(bool displayed) {
    // Repeated requests for the same visibility end here, so state changes that keep the bubble
    // open neither restart the fade nor replay the sound.
    if (std::exchange(isDisplayed, displayed) == displayed) return;
    // The opposite trigger may still be waiting when visibility flips quickly; left set, it could
    // fade the bubble the wrong way afterwards.
    parts.controller->ResetTrigger(displayed ? FADE_OFF_ANIMATION_TRIGGER : FADE_ON_ANIMATION_TRIGGER);
    parts.controller->Trigger(displayed ? FADE_ON_ANIMATION_TRIGGER : FADE_OFF_ANIMATION_TRIGGER);
    if (displayed) PlaySFX("sfx/customer_order", 0.8f);
}
