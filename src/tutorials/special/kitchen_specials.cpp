/*
 * Runs two lessons during a level, one about a customer's patience and one about using candy. Both
 * are coroutines that first wait for a customer to sit down.
 */
#include "tutorials/special/kitchen_specials.h"

#include "app/pn_constants.h"
#include "engine/ui/controls/button.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/customers/customer_order_display.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/stations/customer_slot.h"
#include "progression/data_manager.h"

PatienceTutorialController::PatienceTutorialController(KitchenController& kitchen)
    : SpecialTutorialController(ID), kitchen(kitchen) {}

Routine PatienceTutorialController::Script() {
    co_await WaitUntil([this] { return !kitchen->AreAllSeatsEmpty(); });
    // No new customers come during the lesson. Any new way out of this script must turn them on
    // again, as its last line does.
    kitchen->SetCustomerSpawnState(false);
    // The wait above ensures that there is a first customer to take.
    const CustomerPtr customer = kitchen->GetSeatedCustomers().front();
    const auto bubble = kitchen->GetCustomerSlotFromCustomerInstance(*customer)->GetCustomerOrderDisplay();

    StandBy();
    co_await WaitUntil([bubble] { return bubble->IsDisplayed(); });
    ShowOff(bubble->Object(), Scale(PATIENCE_HIGHLIGHT_SCALE));
    co_await Explain(PATIENCE_METER_TEXT);

    LetGo();
    co_await Raised(customer->OnOrderStatusUpdate);
    co_await Explain(DELIVER_ORDER_TEXT);
    kitchen->SetCustomerSpawnState(true);
}

Routine UseCandyTutorial::Script() {
    // Without candy the wait for its button could hold the script up for good.
    if (Data().GetInventoryItemCount(PNConstants::PLAYER_CANDY_KEY) <= 0) co_return;

    co_await WaitUntil([this] { return targetCustomerSlot->IsFilled(); });
    const CustomerPtr customer = targetCustomerSlot->GetCustomerInstance();
    // Sets half of the maximum, whatever was left: with a maximum of 40 it becomes 20.
    customer->SetPatience(customer->MaximumPatience() * 0.5f);
    Say(STEP_1_DIALOGUE);
    PointAt(useCandyButton->Object());
    co_await Raised(useCandyButton->OnClick);
    LetGo();
}
