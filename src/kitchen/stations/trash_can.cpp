/*
 * Empties the chef's hands, announces what was thrown away and shows the fee once the player has
 * learnt of it.
 */
#include "kitchen/stations/trash_can.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/appliance_ui_controller.h"
#include "progression/data_manager.h"

namespace {

constexpr auto SFX_TRASH = "SFX/trash_can";

// Burnt items go first, and a good item in the other hand is kept. With two good items the newest
// goes; with one, that one.
ChefHand HandsToEmpty(const ChefController& chef) {
    if (const ChefHand burnt = chef.GetBurntItems(); burnt != ChefHand::None) return burnt;
    return chef.GetFullHands() == ChefHand::Both ? chef.GetNewestItemHand() : chef.GetFullHands();
}

} // namespace

TrashCan::TrashCan(StationParts station, Ref<TrashUIController> trashUI)
    : KitchenItemSlot(std::move(station)), trashUI(std::move(trashUI)) {}

int64_t TrashCan::CurrencyLost(const IngredientList& items) {
    // At a cost of 5, two items make 10.
    return KitchenServices::Data().TrashUsageCost() * std::ssize(items);
}

void TrashCan::Initialize() {
    trashUI->InitializeUI();
}

bool TrashCan::HandleChefInteraction(ChefController& chef) {
    const IngredientList trashed = chef.EmptyHands(HandsToEmpty(chef));
    // A visit with empty hands still counts as handled, but without event, sound or fee.
    if (trashed.empty()) return true;
    OnTrashUsed(trashed);
    PlaySFX(SFX_TRASH);
    if (KitchenServices::HasLearnt(PNConstants::TRASH_CAN_COST_ENBALED_FLAG)) {
        trashUI->DisplayTrashCanUsageCost(CurrencyLost(trashed));
    }
    return true;
}
