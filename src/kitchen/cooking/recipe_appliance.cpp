/*
 * Matches the inputs against the appliance's recipes and cooks the one they settle on.
 * currentValidRecipes starts as a copy of applianceRecipes and evaluation can only shrink it, so
 * whatever takes inputs away must first fill it again. Inputs may also be put in while a finished
 * dish still waits; they stay in the list until CleanupAppliance frees the appliance and evaluates
 * them.
 */
#include "kitchen/cooking/recipe_appliance.h"

#include "content/market/appliance_data.h"
#include "content/world/recipe_data.h"
#include "engine/core/log.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/appliance_view.h"
#include "kitchen/views/cooking_ingredient.h"

#include <algorithm>

RecipeAppliance::RecipeAppliance(std::shared_ptr<ApplianceData> data, Ref<RecipeApplianceView> view)
    : ApplianceInstance(std::move(data), view), view(view) {}

void RecipeAppliance::InitializeInstance() {
    currentValidRecipes = applianceRecipes;
    currentIngredients.clear();
    AnnounceInputs();
}

void RecipeAppliance::AddRecipes(const Recipes& recipes) {
    for (const Recipe& recipe : recipes) {
        if (recipe->RecipeBaseAppliance() != Data()->BaseApplianceID()) {
            Log::Error("Trying to add recipe {0} to appliance {1} in error. Check data.", recipe->ID(), Data()->ID());
        }
        // A recipe logged above is left out by the same test inside this call.
        AddRecipeInternal(recipe);
    }
    currentValidRecipes = applianceRecipes;
    EvaluateCurrentIngredients();
}

void RecipeAppliance::AddRecipe(const Recipe& recipe) {
    if (recipe->RecipeBaseAppliance() == Data()->BaseApplianceID()) AddRecipes({recipe});
}

void RecipeAppliance::AddRecipeInternal(const Recipe& recipe) {
    if (recipe->RecipeBaseAppliance() != Data()->BaseApplianceID()) return;
    // Compares pointers, so this catches the same record added twice, not two records with equal
    // ids.
    if (std::ranges::count(applianceRecipes, recipe) > 0) return;
    applianceRecipes.push_back(recipe);
    if (!recipe->HasRecipeAnimation()) return;
    const auto food = CookingIngredientTemplate(*recipe->RecipeAnimationAddress()).Instantiate(view->FoodRoot());
    food->Initialize(*this);
    cookingIngredients[recipe->ID()] = food;
}

bool RecipeAppliance::IsValidToAddIngredient(const std::string& ingredientID) const {
    // Each ingredient goes in once. The recipes searched below are already narrowed: with
    // bun-patty and bun-sausage, a patty inside rules out the sausage.
    if (IsCooking() || CurrentIngredientSet().contains(ingredientID)) return false;
    return std::ranges::any_of(
        currentValidRecipes, [&](const Recipe& recipe) { return recipe->RecipeIngredients().contains(ingredientID); });
}

bool RecipeAppliance::AddIngredient(const IngredientPtr& item) {
    const bool accepted = IsValidToAddIngredient(item->IngredientID());
    if (accepted) currentIngredients.push_back(item);
    EvaluateCurrentIngredients();
    if (accepted) AnnounceInputs();
    return accepted;
}

// Takes the pointer by value because a caller may pass an element of currentIngredients itself,
// which the erase would shift or destroy while comparing with it.
void RecipeAppliance::RemoveIngredient(IngredientPtr item) {
    std::erase(currentIngredients, item);
    currentValidRecipes = applianceRecipes;
    EvaluateCurrentIngredients();
    AnnounceInputs();
}

OrderedSet<std::string> RecipeAppliance::CurrentIngredientSet() const {
    return RecipeData::IngredientListToIDList(currentIngredients);
}

void RecipeAppliance::EvaluateCurrentIngredients() {
    const auto inputs = CurrentIngredientSet();
    std::erase_if(currentValidRecipes, [&](const Recipe& recipe) { return !recipe->ContainsIngredients(inputs); });
    // A complete recipe waits while a larger one is still possible. With bun alone and bun-patty
    // both known, a bun starts nothing, and adding the patty cooks the second.
    if (currentValidRecipes.size() == 1 && currentValidRecipes.front()->CorrectIngredients(inputs)) {
        StartCooking(currentValidRecipes.front());
    }
}

void RecipeAppliance::StartCooking(Recipe recipe) {
    // The inputs stay in place when a finished dish still occupies the appliance.
    if (CurrentApplianceState() != ApplianceState::Waiting) return;
    currentCookingRecipe = std::move(recipe);
    currentCookingIngredientLevel = 0;
    currentCookingIngredientValue = static_cast<float>(Data()->ApplianceValueAdd());
    // Sums the power levels and adds the values to the appliance's addition: powers 1 and 2 with
    // values 3 and 4 and an addition of 2 give level 3 and value 9. Both sums are kept after
    // cooking so that EnterNoBurnMode can make the dish again.
    for (const IngredientPtr& input : std::exchange(currentIngredients, {})) {
        currentCookingIngredientLevel += input->PowerLevel();
        currentCookingIngredientValue += input->IngredientValue();
    }
    CreateOutputItem();
    ShowFoodOf(currentCookingRecipe);
    BeginCooking();
    AnnounceInputs();
}

void RecipeAppliance::CreateOutputItem() {
    outputIngredient = std::make_shared<IngredientInstance>(
        currentCookingRecipe->OutputIngredient(), currentCookingIngredientLevel, currentCookingIngredientValue, false);
}

// A null recipe hides all the food.
void RecipeAppliance::ShowFoodOf(const Recipe& recipe) {
    for (const auto& [recipeID, food] : cookingIngredients) {
        if (!food) continue;
        if (recipe && recipe->ID() == recipeID) {
            food->Enable();
        } else {
            food->Disable();
        }
    }
}

void RecipeAppliance::AnnounceInputs() {
    OnInputIngredientUpdate(*this, CurrentApplianceState());
}

float RecipeAppliance::GetCookTime() const {
    const float seconds = currentCookingRecipe ? currentCookingRecipe->CookTime() : 0;
    if (KitchenServices::IsOldWorld()) return ShortenedByUpgrades(seconds);
    // Here the level time is a factor on the recipe's seconds: 8 seconds at 0.75 take 6.
    return seconds * Data()->GetCurrentApplianceLevelData()->ApplianceLevelTime();
}

float RecipeAppliance::GetBurnTime() const {
    // There is no recipe when a tutorial stages a dish on an appliance that has not been cooking.
    return currentCookingRecipe ? currentCookingRecipe->BurnTime() : RecipeData::NO_BURN_VALUE;
}

void RecipeAppliance::BurnIngredient() {
    outputIngredient = std::make_shared<IngredientInstance>(currentCookingRecipe->BurntOutput(), true);
}

void RecipeAppliance::HandleCookingComplete() {
    ApplianceInstance::HandleCookingComplete();
    // Opens all recipes again, so that inputs for the next dish can go in while this one waits.
    currentValidRecipes = applianceRecipes;
}

void RecipeAppliance::CleanupAppliance() {
    ApplianceInstance::CleanupAppliance();
    ShowFoodOf(nullptr);
    currentCookingRecipe = nullptr;
    currentValidRecipes = applianceRecipes;
    // Must come last: it may start the waiting inputs, which needs the Waiting state set by the
    // base, and the recipe and food it sets would be wiped by the lines above.
    EvaluateCurrentIngredients();
}

void RecipeAppliance::ResetAppliance() {
    // Cleared first, or the cleanup could start cooking them.
    currentIngredients.clear();
    CleanupAppliance();
    AnnounceInputs();
}

void RecipeAppliance::EnterNoBurnMode() {
    ApplianceInstance::EnterNoBurnMode();
    if (CurrentApplianceState() != ApplianceState::CookingComplete || !currentCookingRecipe) return;
    // With the dish complete and no routine running, the burn timer has run out or was never
    // started. A dish still on its way to burning needs no new output, since protection holds its
    // timer at zero.
    if (IsCooking() || IsBurning()) return;
    CreateOutputItem();
    HandleCookingComplete();
    // Inputs that wait for their turn still rule out the recipes they are no part of.
    EvaluateCurrentIngredients();
}
