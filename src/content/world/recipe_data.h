/*
 * Describes a cooking step that can be tested against what a player has put together. Callers pass
 * either ready sets of ids or lists of ingredient objects; the list versions convert to a set and
 * forward to the set versions, so the matching rule exists once. ContainsIngredients accepts a
 * partial selection, while CorrectIngredients demands the full one. The fields are filled by one
 * of the two deserializers and are read-only to callers afterwards.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"
#include "engine/core/ordered.h"

// Forward declarations are enough, as this header only passes shared pointers to these types
// along.
class IngredientData;
class IngredientInstance;

/// One cooking step: a set of ingredients becomes one ingredient on any appliance of one base id.
class RecipeData : public EntityData {
public:
    using IDSet = OrderedSet<std::string>;
    /// Only spreadsheet rows carry it; automated ones are not read.
    enum class RecipeType { ManualRecipe, AutomatedRecipe };

    // Stands for a recipe that does not burn. It must stay at or below zero, because CanBurn tests
    // the sign and not this exact value.
    static constexpr float NO_BURN_VALUE = -1;

    static IDSet IngredientListToIDList(const std::vector<std::shared_ptr<IngredientData>>& ingredients);
    static IDSet IngredientListToIDList(const std::vector<std::shared_ptr<IngredientInstance>>& ingredients);

    const IDSet& RecipeIngredients() const { return recipeIngredients; }
    const std::string& OutputIngredient() const { return outputIngredient; }
    const std::string& RecipeBaseAppliance() const { return recipeBaseAppliance; }
    float CookTime() const { return cookTime; }
    // A burn time of 0 counts as not burning, just like -1.
    bool CanBurn() const { return burnTime > 0; }
    float BurnTime() const { return burnTime; }
    // Empty when the data names no burnt output.
    const std::string& BurntOutput() const { return burnOutput; }
    bool HasRecipeAnimation() const { return recipeAnimationAddress.has_value(); }
    const std::optional<ResourceAddress>& RecipeAnimationAddress() const { return recipeAnimationAddress; }

    /// Whether these are exactly the inputs. Order and repeats do not matter.
    bool CorrectIngredients(const IDSet& ids) const;
    // Ingredient can be IngredientData or IngredientInstance, the types IngredientListToIDList has
    // overloads for. A list of egg, egg and ham becomes the set of egg and ham, and so matches a
    // recipe with those two inputs.
    template <class Ingredient>
    bool CorrectIngredients(const std::vector<std::shared_ptr<Ingredient>>& ingredients) const {
        return CorrectIngredients(IngredientListToIDList(ingredients));
    }

    /// Whether each of these is an input.
    bool ContainsIngredients(const IDSet& ids) const;
    // An empty list gives true, so check for emptiness first where that matters.
    template <class Ingredient>
    bool ContainsIngredients(const std::vector<std::shared_ptr<Ingredient>>& ingredients) const {
        return ContainsIngredients(IngredientListToIDList(ingredients));
    }

    std::string ToString() const override;
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    // Reads the keys that are named alike in saved records and sheet rows.
    void ReadFlatKeys(const KeyedRecord& record);

    IDSet recipeIngredients;
    std::string outputIngredient;
    std::string recipeBaseAppliance;
    float cookTime = 0;
    float burnTime = NO_BURN_VALUE;
    std::string burnOutput;
    // Has no value for a recipe without its own animation.
    std::optional<ResourceAddress> recipeAnimationAddress;
};
