#pragma once

#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/stations/kitchen_item_slot.h"

class IngredientDisplay;

/// A place on the shelf or in the fridge, which hands out one ingredient and never runs out.
class IngredientSlot : public KitchenItemSlot {
public:
    IngredientSlot(StationParts station, Ref<IngredientDisplay> ingredientDisplay);

    void SetIngredient(const std::string& ingredientID);
    void SetIngredient(const std::shared_ptr<IngredientData>& record);
    void ClearIngredient();

    const IngredientPtr& GetIngredientInstance() const { return ingredientInstance; }
    /// Empty while nothing is stocked.
    std::string IngredientID() const { return IsFilled() ? ingredientInstance->IngredientID() : ""; }
    bool IsFilled() const override { return ingredientInstance != nullptr; }

private:
    bool HandleChefInteraction(ChefController& chef) override;

    Ref<IngredientDisplay> ingredientDisplay;
    IngredientPtr ingredientInstance;
};
