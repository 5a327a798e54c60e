// How items pass between the chef's hands and a recipe appliance.

#include "content/world/recipe_data.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "progression/data_manager.h"

#include <algorithm>

namespace {

// The most items that may be left over from a rearrangement, as the chef has to carry them.
constexpr size_t HANDS = 2;

// Keeps the order, first before second, which RearrangeIngredients relies on when it searches from
// the back.
IngredientList Joined(IngredientList first, const IngredientList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Counts each recipe ingredient once, so duplicates are left over: two buns and a patty for a
// bun-patty recipe leave 3 - 2 = 1.
size_t LeftOverAfter(const RecipeData& recipe, const IngredientList& pool) {
    const auto atHand = RecipeData::IngredientListToIDList(pool);
    const auto used =
        std::ranges::count_if(recipe.RecipeIngredients(), [&](const std::string& id) { return atHand.contains(id); });
    return pool.size() - static_cast<size_t>(used);
}

} // namespace

bool RecipeAppliance::HandleInteraction(ChefController& chef) {
    if (CurrentApplianceState() == ApplianceState::Cooking || !Exchange(chef)) return false;
    EvaluateCurrentIngredients();
    return true;
}

bool RecipeAppliance::Exchange(ChefController& chef) {
    const int held = chef.GetHeldItemCount();
    if (held == 0) {
        // A finished output goes before any waiting input.
        if (!GiveOutputToChef(chef)) RemoveIngredient(chef);
        return true;
    }
    // Fixed before the first swap, which may change what the hands hold and so which item is
    // oldest.
    const ChefHand oldest = chef.GetOldestItemHand();
    const bool swappedOldest = SwapIngredientFromChefHand(chef, oldest);
    if (held == 1) return CheckChefIngredientCombinations(chef) || swappedOldest || RemoveIngredient(chef);
    // The other hand gets its turn even if the first swap moved something; combinations are tried
    // only when neither did.
    return SwapIngredientFromChefHand(chef, OtherHand(oldest)) || swappedOldest ||
           CheckChefIngredientCombinations(chef);
}

bool RecipeAppliance::RemoveIngredient(ChefController& chef) {
    if (!ContainsIngredients() || chef.GetFreeHands() == ChefHand::None) return false;
    // Added to the hand before the removal, after which front would be another item or none.
    chef.AddItem(currentIngredients.front());
    RemoveIngredient(currentIngredients.front());
    return true;
}

bool RecipeAppliance::SwapIngredientFromChefHand(ChefController& chef, ChefHand hand) {
    const IngredientPtr item = chef.GetItem(hand);
    // The input goes in before the output comes out, which frees a hand for the output. If it
    // completes the next recipe, it waits until the pick-up cleans the appliance and starts it.
    const bool added = item && AddIngredient(item);
    if (added) chef.EmptyHands(hand);
    const bool removed = chef.GetFreeHands() != ChefHand::None && GiveOutputToChef(chef);
    return added || removed;
}

bool RecipeAppliance::CheckChefIngredientCombinations(ChefController& chef) {
    const IngredientList held = chef.GetHeldIngredients();
    auto found = DataManager::GetValidsRecipeDataFromIngredients(applianceRecipes, Joined(held, currentIngredients));
    if (found.empty()) found = DataManager::GetPossibleRecipeDataFromIngredients(applianceRecipes, held);
    return RearrangeIngredients(chef, found);
}

bool RecipeAppliance::RearrangeIngredients(ChefController& chef, const Recipes& candidates) {
    const IngredientList atHand = Joined(chef.GetHeldIngredients(), currentIngredients);
    // Decided before anything moves, so a refusal leaves hands and appliance as they were. From
    // four items, a recipe that uses two passes, while one that uses a single item leaves three
    // and is passed over.
    const auto chosen =
        std::ranges::find_if(candidates, [&](const Recipe& recipe) { return LeftOverAfter(*recipe, atHand) <= HANDS; });
    if (chosen == candidates.end()) return false;

    // The inputs leave together: taken one by one, those that remain could start to cook.
    IngredientList pool = Joined(chef.EmptyHands(ChefHand::Both), std::exchange(currentIngredients, {}));
    // The list was narrowed by the old inputs and could refuse those of the chosen recipe.
    currentValidRecipes = applianceRecipes;
    AnnounceInputs();

    for (const std::string& id : (*chosen)->RecipeIngredients()) {
        // Searching from the back finds the appliance's own inputs before the held ones, so the
        // chef keeps her copy of a duplicate.
        const auto last = std::ranges::find(pool.rbegin(), pool.rend(), id, &IngredientInstance::IngredientID);
        // The base of a reverse iterator lies one past its element, so stepping on first makes the
        // erase hit the item just added. A refused item stays in the pool and returns to the
        // hands.
        if (last != pool.rend() && AddIngredient(*last)) pool.erase(std::next(last).base());
    }
    for (const IngredientPtr& item : pool) chef.AddItem(item);
    return true;
}
