/*
 * The chef's visits and ClearHoldingTray change one pointer, and UpdateUI shows what it holds.
 */
#pragma once

#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/stations/kitchen_item_slot.h"

class ApplianceUIController;

/// The station where the chef can leave one item for later.
class HoldingTray : public KitchenItemSlot {
public:
    HoldingTray(StationParts station, Ref<ApplianceUIController> holdingTrayUI);

    void Initialize();
    void ClearHoldingTray();

    const IngredientPtr& HeldIngredient() const { return heldIngredient; }
    // True even when the tray is empty, because the base class ignores taps on unfilled stations.
    bool IsFilled() const override { return true; }

private:
    bool HandleChefInteraction(ChefController& chef) override;
    void UpdateUI();

    Ref<ApplianceUIController> holdingTrayUI;
    // Null while the tray is empty.
    IngredientPtr heldIngredient;
};
