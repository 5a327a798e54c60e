#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

class AbstractApplianceDisplay;
class AbstractIngredientDisplay;

/// Turns the instructions of a dish of the current world, such as "[egg] > (griddle) = [fried_egg]", into a row of
/// pictures. The steps of a dish are on separate lines.
class RecipeInstructionDisplay : public Component {
public:
    struct Parts {
        Ref<SceneObject> recipeParent;
        Template<SceneObject> plusTemplate;
        Template<SceneObject> arrowTemplate;
        Template<SceneObject> equalsTemplate;
        Template<SceneObject> stepDividerTemplate;
        Template<AbstractIngredientDisplay> ingredientDisplayTemplate;
        Template<AbstractApplianceDisplay> applianceDisplayTemplate;
    };

    explicit RecipeInstructionDisplay(Parts parts) : parts(std::move(parts)) {}

    void DisplayRecipe(std::string_view recipeToDisplay);
    void ClearRecipeDisplay();

private:
    void DisplayToken(std::string_view token);
    template <class T>
    Ref<T> Append(const Template<T>& view);

    Parts parts;
    std::vector<Ref<SceneObject>> instantiatedRecipeComponents;
};
