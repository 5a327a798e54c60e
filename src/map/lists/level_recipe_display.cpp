/*
 * Ties a level's dish list to the steps of the selected dish. The constructor subscribes the step
 * list to the selection event, so `InitializeRecipeDisplay` needs only to load the dishes: that
 * selects the first one, whose steps then follow.
 */
#include "map/lists/level_recipe_display.h"

#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "map/lists/level_menu_list.h"
#include "map/lists/recipe_step_list.h"
#include "progression/data_manager.h"

using namespace Corvane;

LevelRecipeDisplay::LevelRecipeDisplay(Ref<LevelMenuList> menuDisplay, Ref<RecipeStepList> menuItemRecipeDisplay)
    : menuDisplay(menuDisplay) {
    menuDisplay->OnMenuItemSelected.Add(menuItemRecipeDisplay, &RecipeStepList::LoadIngredientRecipe);
}

void LevelRecipeDisplay::InitializeRecipeDisplay(std::shared_ptr<LevelData> level) {
    selectedLevelData = std::move(level);
    const WorldData& world = *ServiceLocator::Get<DataManager>()->CurrentWorld();
    menuDisplay->LoadRecipeData(world.GetRequestIngredientsForLevel(selectedLevelData->ID()));
}
