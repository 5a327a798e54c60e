#pragma once

#include <memory>
#include <string>

#include "framework/animation/animator_driver.h"

class IngredientData;
class RecipeInstructionDisplay;
class Text;

/// A dish's name and how it is made. With an animator it is the kitchen's recipe bar, which slides in and out.
class KitchenRecipeInstructionDisplay : public Component {
public:
    KitchenRecipeInstructionDisplay(Ref<RecipeInstructionDisplay> recipeDisplay, Ref<Text> finalIngredientNameDisplay,
                                    Ref<Corvane::AnimatorDriver> barAnimationController = {});

    /// Both cost next to nothing for the dish that is already shown.
    void DisplayRecipeByOutputIngredientData(const std::shared_ptr<IngredientData>& ingredient);
    void DisplayRecipeByOutputIngredientID(const std::string& ingredientID);
    void HideInstructions(bool hideImmediate);

    /// It stays set while the bar is hidden.
    const std::shared_ptr<IngredientData>& CurrentDisplayedIngredient() const { return currentDisplayedIngredient; }
    bool BarIsVisible() const { return barIsVisible; }

private:
    Ref<RecipeInstructionDisplay> recipeDisplay;
    Ref<Text> finalIngredientNameDisplay;
    Ref<Corvane::AnimatorDriver> barAnimationController;
    std::shared_ptr<IngredientData> currentDisplayedIngredient;
    bool barIsVisible = false;
};
