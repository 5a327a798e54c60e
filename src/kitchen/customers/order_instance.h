#pragma once

#include "engine/core/event.h"
#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/kitchen_fwd.h"

/// One dish that a customer has asked for. It remembers the power and value of the item that fulfilled it.
class OrderInstance {
public:
    enum class OrderStatus { Active, Completed, Failed };

    explicit OrderInstance(std::shared_ptr<IngredientData> ingredientData);

    OrderStatus CurrentOrderStatus() const { return currentOrderStatus; }
    bool IsOrderResolved() const { return currentOrderStatus != OrderStatus::Active; }
    const std::shared_ptr<IngredientData>& GetIngredientData() const { return ingredientData; }
    const std::string& IngredientID() const;
    int64_t TotalPowerLevel() const { return ingredientLevel; }
    float OrderIngredientValue() const { return ingredientValue; }

    /// Takes any item of the right id, whatever its level and even when burnt.
    bool FufillOrder(const IngredientInstance& item);

    Event<OrderInstance&, OrderStatus> OnOrderStatusChanged;

private:
    std::shared_ptr<IngredientData> ingredientData;
    OrderStatus currentOrderStatus = OrderStatus::Active;
    int64_t ingredientLevel = 0;
    float ingredientValue = 0;
};
