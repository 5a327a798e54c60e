/*
 * Splits a recipe into lines and each line into tokens, and appends one view per token to the row,
 * with a divider between lines. The views made are remembered, so that the next recipe can remove
 * them first. An unknown token is logged and skipped, and the rest is still shown.
 */
#include "kitchen/recipes/recipe_instruction_display.h"

#include "app/ui_kit/part.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"
#include "progression/data_manager.h"

using KitchenServices::Data;

namespace {

// Takes what lies between the brackets: in "[egg]" the closing one is at 4, so 3 characters from
// index 1 give "egg". Without a closing bracket the rest of the token is taken.
std::string IDIn(std::string_view token, char closingBracket) {
    return std::string(token.substr(1, token.find(closingBracket) - 1));
}

} // namespace

template <class T>
Ref<T> RecipeInstructionDisplay::Append(const Template<T>& view) {
    const Ref<T> made = view.Instantiate(parts.recipeParent);
    instantiatedRecipeComponents.push_back(kit::Node(made));
    return made;
}

void RecipeInstructionDisplay::DisplayRecipe(std::string_view recipeToDisplay) {
    ClearRecipeDisplay();
    bool firstStep = true;
    for (const std::string& step : Split(recipeToDisplay, "\n", EmptyParts::Drop)) {
        // The flag is true just for the first step, so two steps get one divider, and none leads
        // or trails.
        if (!std::exchange(firstStep, false)) Append(parts.stepDividerTemplate);
        for (const std::string& token : Split(step, " ", EmptyParts::Drop)) DisplayToken(Trim(token));
    }
}

void RecipeInstructionDisplay::ClearRecipeDisplay() {
    // The list is emptied before the views are destroyed, so it never holds a dead one.
    for (const auto& view : std::exchange(instantiatedRecipeComponents, {})) view->Destroy();
}

void RecipeInstructionDisplay::DisplayToken(std::string_view token) {
    if (token == "+") {
        Append(parts.plusTemplate);
    } else if (token == ">") {
        Append(parts.arrowTemplate);
    } else if (token == "=") {
        Append(parts.equalsTemplate);
    } else if (token.starts_with('[')) {
        Append(parts.ingredientDisplayTemplate)->DisplayIngredient(Data().GetIngredientByID(IDIn(token, ']')));
    } else if (token.starts_with('(')) {
        // The brackets hold the ID of a group, which the current world resolves to an appliance.
        const auto appliance = Data().CurrentWorld()->GetFirstApplianceInGroup(IDIn(token, ')'));
        Append(parts.applianceDisplayTemplate)->DisplayAppliance(appliance);
    } else {
        Log::Error("Unrecognized token: {0}", token);
    }
}
