#pragma once

#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/stations/kitchen_item_slot.h"

class TrashUIController;

/// The station that takes the chef's burnt items or, when she has none, her newest one.
class TrashCan : public KitchenItemSlot {
public:
    TrashCan(StationParts station, Ref<TrashUIController> trashUI);

    /// The fee for throwing these away.
    static int64_t CurrencyLost(const IngredientList& items);

    void Initialize();
    bool IsFilled() const override { return true; }

    Event<const IngredientList&> OnTrashUsed;

private:
    bool HandleChefInteraction(ChefController& chef) override;

    Ref<TrashUIController> trashUI;
};
