/*
 * Holds one requested dish and closes it with the first item whose id matches.
 */
#include "kitchen/customers/order_instance.h"

#include "content/market/ingredient_data.h"

OrderInstance::OrderInstance(std::shared_ptr<IngredientData> ingredientData)
    : ingredientData(std::move(ingredientData)) {}

const std::string& OrderInstance::IngredientID() const {
    return ingredientData->ID();
}

bool OrderInstance::FufillOrder(const IngredientInstance& item) {
    if (IsOrderResolved() || item.IngredientID() != IngredientID()) return false;
    // Level, value and status are all set before the event, so listeners already see the finished
    // order.
    ingredientLevel = item.PowerLevel();
    ingredientValue = item.IngredientValue();
    currentOrderStatus = OrderStatus::Completed;
    OnOrderStatusChanged(*this, currentOrderStatus);
    return true;
}
