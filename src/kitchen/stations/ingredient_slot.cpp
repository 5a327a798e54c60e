/*
 * Stocks a place with an ingredient and hands the chef copies of it.
 */
#include "kitchen/stations/ingredient_slot.h"

#include "kitchen/chef/chef_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/ingredient_display.h"
#include "progression/data_manager.h"

IngredientSlot::IngredientSlot(StationParts station, Ref<IngredientDisplay> ingredientDisplay)
    : KitchenItemSlot(std::move(station)), ingredientDisplay(std::move(ingredientDisplay)) {}

void IngredientSlot::SetIngredient(const std::string& ingredientID) {
    // An unknown ID leaves the present stock as it is.
    if (const auto record = KitchenServices::Data().GetIngredientByID(ingredientID)) SetIngredient(record);
}

void IngredientSlot::SetIngredient(const std::shared_ptr<IngredientData>& record) {
    ingredientInstance = std::make_shared<IngredientInstance>(record, false);
    ingredientDisplay->DisplayIngredient(record);
}

void IngredientSlot::ClearIngredient() {
    ingredientInstance = nullptr;
    ingredientDisplay->ClearIngredient();
}

bool IngredientSlot::HandleChefInteraction(ChefController& chef) {
    // A clone goes out, so the slot keeps its own instance for the next visit. Fails when nothing
    // is stocked or the chef cannot take it.
    return IsFilled() && chef.AddItem(ingredientInstance->Clone());
}
