/*
 * Follows recipes from a dish down to its basic ingredients, to reject cycles and to list the
 * cooking steps. Both walks recurse through GetRecipeByFinalIngredientID. CreateRecipeInstructions
 * has no guard of its own, so it relies on recipes that would pass RejectRecipeCycles; on a cycle
 * it would never return.
 */
#include <algorithm>

#include "content/customers/order_data.h"
#include "content/world/level_data.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "engine/core/strings.h"

namespace {

/// `chain` holds the ingredients on the way from a dish down to this one.
void RejectCycleThrough(const WorldData& world, const std::string& ingredientID, std::vector<std::string> chain) {
    bool closesCycle = std::ranges::find(chain, ingredientID) != chain.end();
    // Added before the throw so that the message shows the closed loop, as in "bread needs dough
    // needs bread".
    chain.push_back(ingredientID);
    if (closesCycle) throw JsonError("the recipes form a cycle: " + Join(chain, " needs "));
    if (auto recipe = world.GetRecipeByFinalIngredientID(ingredientID)) {
        // Each call gets its own copy of the chain, so two inputs that share an ingredient are not
        // mistaken for a cycle.
        for (const std::string& input : recipe->RecipeIngredients()) RejectCycleThrough(world, input, chain);
    }
}

} // namespace

void WorldData::RejectRecipeCycles() const {
    for (const auto& [output, recipe] : worldRecipesByOutputIngredient) RejectCycleThrough(*this, output, {});
}

std::vector<std::string> WorldData::GetRequestIngredientsForLevel(const std::string& levelID) const {
    auto level = GetLevelByID(levelID);
    if (!level) return {};
    // The set lists a dish once even if several orders ask for it. Order IDs that the world does
    // not know are skipped.
    OrderedSet<std::string> dishes;
    for (const std::string& orderID : level->OrderListing()) {
        auto order = GetOrderByID(orderID);
        if (order) dishes.insert(order->OrderIngredientIDs().begin(), order->OrderIngredientIDs().end());
    }
    return {dishes.begin(), dishes.end()};
}

bool WorldData::IsBasicIngredient(const std::string& ingredientID) const {
    return !worldRecipesByOutputIngredient.contains(ingredientID) && !readyMadeGroupByOutput.contains(ingredientID);
}

// Steps for the inputs come before the step that uses them. If a burger needs a patty and the
// patty needs mince, the patty step comes first, then the burger, and basic mince adds none. An
// ingredient needed twice has its steps listed twice.
std::vector<RecipeStep> WorldData::CreateRecipeInstructions(const std::string& ingredientID) const {
    std::vector<RecipeStep> steps;
    if (auto recipe = GetRecipeByFinalIngredientID(ingredientID)) {
        const auto& inputs = recipe->RecipeIngredients();
        for (const std::string& input : inputs)
            std::ranges::move(CreateRecipeInstructions(input), back_inserter(steps));
        steps.push_back({{inputs.begin(), inputs.end()}, recipe->RecipeBaseAppliance(), ingredientID});
    } else if (readyMadeGroupByOutput.contains(ingredientID)) {
        steps.push_back({{}, readyMadeGroupByOutput.at(ingredientID), ingredientID});
    }
    return steps;
}

std::string WorldData::GetRecipeInstructions(const std::string& ingredientID) const {
    std::vector<std::string> lines;
    for (const RecipeStep& step : CreateRecipeInstructions(ingredientID)) lines.push_back(step.ToString());
    return Join(lines, "\n");
}
