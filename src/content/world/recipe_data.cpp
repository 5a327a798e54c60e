/*
 * Matches sets of ingredients against a recipe's inputs and converts the recipe to and from saved
 * records and spreadsheet rows. Ingredients given as objects are first reduced to sets of ids, and
 * the checks compare only those. The two readers share ReadFlatKeys for single values; the inputs
 * and the animation address are laid out differently in each form, so each reader handles them
 * itself.
 */
#include "content/world/recipe_data.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "content/core/sheet_columns.h"
#include "content/market/ingredient_data.h"
#include "framework/serialization/serialization_utils.h"
#include "kitchen/cooking/ingredient_instance.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto INGREDIENT_ID_FORMATTER = "ingredient{0}";
constexpr auto FOOD_ANIMATION_ADDRESS = "animationAddress";

} // namespace

// Repeated ingredients collapse into one id. The pointers are dereferenced unchecked, so none may
// be null.
RecipeData::IDSet RecipeData::IngredientListToIDList(const std::vector<std::shared_ptr<IngredientData>>& ingredients) {
    IDSet ids;
    for (const auto& ingredient : ingredients) ids.insert(ingredient->ID());
    return ids;
}

RecipeData::IDSet RecipeData::IngredientListToIDList(
    const std::vector<std::shared_ptr<IngredientInstance>>& ingredients) {
    IDSet ids;
    // An instance contributes the id of its ingredient, which makes the result comparable with
    // recipeIngredients.
    for (const auto& ingredient : ingredients) ids.insert(ingredient->IngredientID());
    return ids;
}

bool RecipeData::CorrectIngredients(const IDSet& ids) const {
    // Equal size plus containment means equal sets. For the inputs egg and ham, egg alone fails on
    // size, and egg with jam passes on size but fails on containment.
    return ids.size() == recipeIngredients.size() && ContainsIngredients(ids);
}

bool RecipeData::ContainsIngredients(const IDSet& ids) const {
    // An empty set gives true, since nothing in it is missing from the recipe.
    return std::ranges::all_of(ids,
                               [this](const auto& ingredientID) { return recipeIngredients.contains(ingredientID); });
}

std::string RecipeData::ToString() const {
    std::string text = "[Recipe Data]: " + id + "\nIngredients:\n";
    for (const std::string& input : recipeIngredients) text += "\t" + input + "\n";
    return text;
}

KeyedRecord RecipeData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("inputs", recipeIngredients);
    record.Set("outputIngredient", outputIngredient);
    record.Set("appliance", recipeBaseAppliance);
    record.Set("cookTime", cookTime);
    record.Set("burnTime", burnTime);
    record.Set("burnOutput", burnOutput);
    SerializeIfPresent(record, "animatedFood", recipeAnimationAddress);
    return record;
}

void RecipeData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadFlatKeys(record);
    auto inputs = DeserializeList<std::string>(record, "inputs");
    // The list becomes a set, so an input listed twice counts once.
    recipeIngredients = {inputs.begin(), inputs.end()};
    recipeAnimationAddress = CreateSerializedObjectIfPresent<ResourceAddress>(record, "animatedFood");
}

void RecipeData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    ReadFlatKeys(row);
    auto inputs = ReadNumberedColumns(row, INGREDIENT_ID_FORMATTER, PNConstants::RECIPE_MAX_INPUT_COUNT);
    recipeIngredients = {inputs.begin(), inputs.end()};
    // The bundle column is required only when the row names an animation. A saved record keeps
    // both parts together under "animatedFood" instead.
    if (row.Contains(FOOD_ANIMATION_ADDRESS)) {
        recipeAnimationAddress.emplace(AssertValueForKey<std::string>(row, ResourceAddress::ASSET_BUNDLE_KEY),
                                       AssertValueForKey<std::string>(row, FOOD_ANIMATION_ADDRESS));
    }
}

void RecipeData::ReadFlatKeys(const KeyedRecord& record) {
    outputIngredient = AssertValueForKey<std::string>(record, "outputIngredient");
    recipeBaseAppliance = AssertValueForKey<std::string>(record, "appliance");
    cookTime = AssertValueForKey<float>(record, "cookTime");
    // Without a burn time the recipe gets NO_BURN_VALUE, for which CanBurn is false.
    burnTime = GetValueForKey(record, "burnTime", NO_BURN_VALUE);
    burnOutput = GetValueForKey<std::string>(record, "burnOutput", "");
}
