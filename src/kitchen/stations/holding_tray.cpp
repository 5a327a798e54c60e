/*
 * Lets the chef park, fetch or swap one ingredient, reports each move to analytics and redraws the
 * tray.
 */
#include "kitchen/stations/holding_tray.h"

#include "framework/core/service_locator.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/views/appliance_ui_controller.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

namespace {

constexpr auto HOLDING_TRAY_ADD_EVENT = "holding_tray_add";
constexpr auto HOLDING_TRAY_REMOVE_EVENT = "holding_tray_remove";

} // namespace

HoldingTray::HoldingTray(StationParts station, Ref<ApplianceUIController> holdingTrayUI)
    : KitchenItemSlot(std::move(station)), holdingTrayUI(std::move(holdingTrayUI)) {}

void HoldingTray::Initialize() {
    holdingTrayUI->InitializeUI();
    UpdateUI();
}

void HoldingTray::ClearHoldingTray() {
    heldIngredient = nullptr;
    UpdateUI();
}

void HoldingTray::UpdateUI() {
    holdingTrayUI->ShowOutput(heldIngredient);
}

bool HoldingTray::HandleChefInteraction(ChefController& chef) {
    // An empty tray takes an item if the chef holds one. A full tray takes one only if no hand is
    // free, which makes it a swap; with a free hand the chef just picks up.
    const bool parks = heldIngredient ? chef.GetFreeHands() == ChefHand::None : chef.GetHeldItemCount() > 0;
    if (!parks && !heldIngredient) return false;

    const auto analytics = ServiceLocator::Get<PNAnalyticsManager>();
    // The older item leaves the hand first, which makes room for the one coming off the tray.
    const IngredientPtr parked = parks ? chef.EmptyHands(chef.GetOldestItemHand()).front() : nullptr;
    if (chef.AddItem(std::exchange(heldIngredient, parked))) analytics->RegisterEvent(HOLDING_TRAY_REMOVE_EVENT);
    if (parked) analytics->RegisterEvent(HOLDING_TRAY_ADD_EVENT);
    UpdateUI();
    return true;
}
