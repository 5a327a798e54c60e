/*
 * Shows how one dish is made, as a scrolling list of numbered steps. `LoadIngredientRecipe` splits
 * the dish's instructions into lines, and the scroller then fetches one cell for each line. The id
 * of the dish is remembered so that choosing it again changes nothing.
 */
#include "map/lists/recipe_step_list.h"

#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "kitchen/recipes/recipe_instruction_display.h"
#include "progression/data_manager.h"

using namespace Corvane;

void RecipeStepCell::LoadRecipe(const std::string& step, int index) {
    // Indices start at 0 but the player counts from 1.
    indexLabel->SetText(FormatNumber(index + 1));
    recipeDisplay->DisplayRecipe(step);
}

RecipeStepList::RecipeStepList(Ref<RecyclingList> stepList, Template<RecipeStepCell> stepCellTemplate, float cellSize)
    : stepList(std::move(stepList)), stepCellTemplate(std::move(stepCellTemplate)), cellSize(cellSize) {}

void RecipeStepList::LoadIngredientRecipe(const std::string& dishID) {
    if (dishID == finalIngredientID) return;
    finalIngredientID = dishID;
    const WorldData& world = *ServiceLocator::Get<DataManager>()->CurrentWorld();
    // Empty lines are dropped so they don't become numbered steps: "a\n\nb\n" gives two.
    instructionComponents = Split(world.GetRecipeInstructions(dishID), "\n", EmptyParts::Drop);
    stepList->SetDataSource(this);
    stepList->ReloadData();
}

Ref<ListCell> RecipeStepList::GetCellView(RecyclingList& list, int dataIndex) {
    const Ref<RecipeStepCell> cell = list.GetCellView(stepCellTemplate);
    cell->LoadRecipe(instructionComponents[dataIndex], dataIndex);
    return cell;
}
