/*
 * Finds recipes by what they produce or by the ingredients at hand, and works out the steps that
 * lead to a dish. The lookups by final ingredient use the current world and give nothing while
 * there is none, while the static methods take the world or the recipes from the caller.
 * Instructions are built backwards from the dish, but listed in cooking order.
 */
#include "progression/data_manager.h"

#include "app/pn_utils.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "progression/record_lists.h"

namespace {

using RecipeList = DataManager::List<RecipeData>;
using RecipeTest = bool (RecipeData::*)(const RecipeData::IDSet&) const;

/// In the order of the subsets that first match them. A chef and an appliance hold few things, so subsets are few.
RecipeList MatchingAnySubset(const RecipeList& recipes, const DataManager::List<IngredientInstance>& ingredients,
                             RecipeTest matches) {
    RecipeList matching;
    for (const auto& subset : PNUtils::GetPowerSet(ingredients)) {
        const RecipeData::IDSet ids = RecipeData::IngredientListToIDList(subset);
        for (const auto& recipe : recipes) {
            // One recipe can match several subsets, so it is added only once.
            if ((*recipe.*matches)(ids) && !Contains(matching, recipe)) matching.push_back(recipe);
        }
    }
    return matching;
}

} // namespace

std::shared_ptr<RecipeData> DataManager::GetRecipeByFinalIngredientID(const std::string& ingredientID) const {
    return currentWorld ? GetRecipeFromWorldByFinalIngredientID(*currentWorld, ingredientID) : nullptr;
}

std::optional<DataManager::RecipeInstructions> DataManager::GetRecipeInstructionByFinalIngredientID(
    const std::string& ingredientID) const {
    return currentWorld ? GetRecipeInstructionsFromWorldDataByRecipeData(*currentWorld, ingredientID) : std::nullopt;
}

std::shared_ptr<RecipeData> DataManager::GetRecipeFromWorldByFinalIngredientID(const WorldData& world,
                                                                               const std::string& ingredientID) {
    return world.GetRecipeByFinalIngredientID(ingredientID);
}

std::optional<DataManager::RecipeInstructions> DataManager::GetRecipeInstructionsFromWorldDataByRecipeData(
    const WorldData& world, const std::string& outputIngredientID) {
    // Tells an unknown dish from a known one. The recursion would return an empty list for it,
    // whereas a result with a value holds at least the dish's own recipe.
    if (!world.GetRecipeByFinalIngredientID(outputIngredientID)) return std::nullopt;
    return GetRecipeInstructionsRecursive(world, {outputIngredientID});
}

// Works one level at a time, from outputs to their inputs. If a burger needs a patty and a bun,
// and a patty needs raw meat, the levels are burger, then patty and bun, then raw meat, and the
// result is patty, burger. The recipes must not form a cycle, since only a level without inputs
// ends the descent.
DataManager::RecipeInstructions DataManager::GetRecipeInstructionsRecursive(
    const WorldData& world, const std::vector<std::string>& outputIngredientIDs) {
    if (outputIngredientIDs.empty()) return {};
    RecipeList recipes;
    std::vector<std::string> inputIDs;
    for (const std::string& outputID : outputIngredientIDs) {
        const auto recipe = world.GetRecipeByFinalIngredientID(outputID);
        // An ingredient without a recipe is a raw one and needs no step.
        if (!recipe) continue;
        recipes.push_back(recipe);
        inputIDs.insert(inputIDs.end(), recipe->RecipeIngredients().begin(), recipe->RecipeIngredients().end());
    }
    RecipeInstructions instructions = GetRecipeInstructionsRecursive(world, inputIDs);
    // The deeper levels are already in the list, so whatever a recipe needs is made before it.
    instructions.insert(instructions.end(), recipes.begin(), recipes.end());
    return instructions;
}

std::string DataManager::RecipeInstructionsToString(const RecipeInstructions& instructions) {
    // Also keeps the call to back() below from reaching into an empty list.
    if (instructions.empty()) return "No recipe instructions in this stack to display.";
    std::vector<std::string> lines;
    for (const auto& recipe : instructions) {
        std::vector<std::string> inputs;
        for (const std::string& inputID : recipe->RecipeIngredients()) inputs.push_back(Format("[{0}]", inputID));
        lines.push_back(Format("{0} > ({1})", Join(inputs, " + "), recipe->RecipeBaseAppliance()));
    }
    // The last recipe is the requested dish, so its output names the whole stack. The burger might
    // read "[meat] > (grill)", then "[patty] + [bun] > (board) = [burger]" on the next line.
    return Format("{0} = [{1}]", Join(lines, "\n"), instructions.back()->OutputIngredient());
}

RecipeList DataManager::GetValidsRecipeDataFromIngredients(const RecipeList& recipes,
                                                           const List<IngredientInstance>& ingredients) {
    return MatchingAnySubset(recipes, ingredients, &RecipeData::CorrectIngredients);
}

RecipeList DataManager::GetPossibleRecipeDataFromIngredients(const RecipeList& recipes,
                                                             const List<IngredientInstance>& ingredients) {
    return MatchingAnySubset(recipes, ingredients, &RecipeData::ContainsIngredients);
}
