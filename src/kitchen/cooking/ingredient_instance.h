#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IngredientData;
class IngredientInstance;

using IngredientPtr = std::shared_ptr<IngredientInstance>;
using IngredientList = std::vector<IngredientPtr>;

/// One concrete thing in a kitchen: a stock ingredient, a cooked dish or a burnt leftover. It never
/// changes once made; shelves, hands, appliances, the tray and the trash pass it between them.
class IngredientInstance {
public:
    using Record = std::shared_ptr<IngredientData>;

    /// Takes its levels and value from the player's upgrade level of the ingredient.
    IngredientInstance(Record record, bool isBurnt);
    IngredientInstance(const std::string& ingredientID, bool isBurnt);
    /// Something made on an appliance, which decides its power and value.
    IngredientInstance(Record record, int64_t powerLevel, float value, bool isBurnt);
    IngredientInstance(const std::string& ingredientID, int64_t powerLevel, float value, bool isBurnt);
    IngredientInstance(Record record, int64_t powerLevel, int64_t ingredientLevel, float value, bool isBurnt);

    /// A copy at the player's present upgrade level.
    IngredientPtr Clone() const;
    /// Orders by id, then level. Power, value and burning do not tell two items apart.
    int CompareTo(const IngredientInstance& other) const;

    const Record& GetIngredientData() const { return ingredientData; }
    const std::string& IngredientID() const;
    int64_t IngredientLevel() const { return ingredientLevel; }
    int64_t PowerLevel() const { return powerLevel; }
    float IngredientValue() const { return ingredientValue; }
    bool IsBurnt() const { return isBurnt; }

private:
    Record ingredientData;
    int64_t ingredientLevel;
    int64_t powerLevel;
    float ingredientValue;
    bool isBurnt;
};
