/*
 * Shows how one dish is made: its name goes to a text and its instructions to the row of pictures.
 * An ID is looked up first and then takes the same path as the data. The shown dish and the bar's
 * visibility are kept separately, so hiding leaves the content in place and asking for the same
 * dish again merely reopens the bar.
 */
#include "kitchen/recipes/kitchen_recipe_instruction_display.h"

#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/recipes/recipe_instruction_display.h"
#include "progression/data_manager.h"

using KitchenServices::Data;

namespace {

constexpr auto OPEN_ANIMATION_TRIGGER = "Open";
constexpr auto CLOSE_ANIMATION_TRIGGER = "Close";

} // namespace

KitchenRecipeInstructionDisplay::KitchenRecipeInstructionDisplay(Ref<RecipeInstructionDisplay> recipeDisplay,
                                                                 Ref<Text> finalIngredientNameDisplay,
                                                                 Ref<Corvane::AnimatorDriver> barAnimationController)
    : recipeDisplay(std::move(recipeDisplay)),
      finalIngredientNameDisplay(std::move(finalIngredientNameDisplay)),
      barAnimationController(std::move(barAnimationController)) {}

void KitchenRecipeInstructionDisplay::DisplayRecipeByOutputIngredientData(
    const std::shared_ptr<IngredientData>& ingredient) {
    if (!ingredient) return;
    // Comes before the check for the same dish, since a hidden bar has to reopen for that one too.
    // The object is activated before the trigger because an immediate hide leaves it inactive.
    if (!barIsVisible && barAnimationController) {
        barAnimationController->Object().SetActive(true);
        barAnimationController->Trigger(OPEN_ANIMATION_TRIGGER);
        barIsVisible = true;
    }
    if (currentDisplayedIngredient && currentDisplayedIngredient->Equals(*ingredient)) return;

    const WorldData& world = *Data().CurrentWorld();
    const std::string& id = ingredient->ID();
    finalIngredientNameDisplay->SetText(ingredient->DisplayName());
    // A basic ingredient stands for itself: the ID egg gives "[egg]", a row of one picture.
    recipeDisplay->DisplayRecipe(world.IsBasicIngredient(id) ? Format("[{0}]", id) : world.GetRecipeInstructions(id));
    currentDisplayedIngredient = ingredient;
}

void KitchenRecipeInstructionDisplay::DisplayRecipeByOutputIngredientID(const std::string& ingredientID) {
    DisplayRecipeByOutputIngredientData(Data().GetIngredientByID(ingredientID));
}

void KitchenRecipeInstructionDisplay::HideInstructions(bool hideImmediate) {
    // The flag is set only where there is an animator, so past this line the animator exists. A
    // second hide ends here.
    if (!std::exchange(barIsVisible, false)) return;
    if (hideImmediate) {
        barAnimationController->Object().SetActive(false);
    } else {
        barAnimationController->Trigger(CLOSE_ANIMATION_TRIGGER);
    }
}
