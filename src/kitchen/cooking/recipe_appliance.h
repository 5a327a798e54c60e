#pragma once

#include "kitchen/chef/chef_hand.h"
#include "kitchen/cooking/appliance_instance.h"

class CookingIngredient;
class RecipeApplianceView;
class RecipeData;

/// An appliance that cooks what the chef puts in. Each input narrows down its recipes; when one is left and has all
/// of its inputs, it cooks.
class RecipeAppliance final : public ApplianceInstance {
public:
    using Recipe = std::shared_ptr<RecipeData>;
    using Recipes = std::vector<Recipe>;

    RecipeAppliance(std::shared_ptr<ApplianceData> data, Ref<RecipeApplianceView> view);

    /// Recipes of another appliance group are logged and left out.
    void AddRecipes(const Recipes& recipes);
    void AddRecipe(const Recipe& recipe);
    const Recipes& ApplianceRecipesList() const { return applianceRecipes; }

    bool ContainsIngredients() const { return !currentIngredients.empty(); }
    const IngredientList& GetCurrentIngredients() const { return currentIngredients; }
    bool IsValidToAddIngredient(const std::string& ingredientID) const;
    /// May start the cooking.
    bool AddIngredient(const IngredientPtr& item);
    void RemoveIngredient(IngredientPtr item);
    /// Gives the first input back to a chef who has a free hand.
    bool RemoveIngredient(ChefController& chef);

    void InitializeInstance() override;
    bool HandleInteraction(ChefController& chef) override;
    float GetCookTime() const override;
    float GetBurnTime() const override;
    void CleanupAppliance() override;
    void ResetAppliance() override;
    /// Also turns burnt food back into the dish.
    void EnterNoBurnMode() override;

    Event<RecipeAppliance&, ApplianceState> OnInputIngredientUpdate;

private:
    void BurnIngredient() override;
    void HandleCookingComplete() override;

    void AddRecipeInternal(const Recipe& recipe);
    OrderedSet<std::string> CurrentIngredientSet() const;
    void EvaluateCurrentIngredients();
    void StartCooking(Recipe recipe);
    void CreateOutputItem();
    void ShowFoodOf(const Recipe& recipe);
    void AnnounceInputs();

    // Each of these tells whether anything moved.
    bool Exchange(ChefController& chef);
    bool SwapIngredientFromChefHand(ChefController& chef, ChefHand hand);
    bool CheckChefIngredientCombinations(ChefController& chef);
    bool RearrangeIngredients(ChefController& chef, const Recipes& candidates);

    Ref<RecipeApplianceView> view;
    Recipes applianceRecipes;
    Recipes currentValidRecipes;
    OrderedMap<std::string, Ref<CookingIngredient>> cookingIngredients;
    IngredientList currentIngredients;
    Recipe currentCookingRecipe;
    int64_t currentCookingIngredientLevel = 0;
    float currentCookingIngredientValue = 0;
};
