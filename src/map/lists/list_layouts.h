#pragma once

#include "app/ui_kit/part.h"
#include "map/lists/level_menu_list.h"
#include "map/lists/level_recipe_display.h"
#include "map/lists/recipe_step_list.h"

/// A row of dish cards in a well. It has its height; give it a width. Each card is named after its dish's id.
kit::Part<LevelMenuList> BuildLevelMenuList(kit::Node parent, std::string name);
/// A column of numbered steps, 700 pixels wide or more. Give it a height (124 for each step), or let it grow.
kit::Part<RecipeStepList> BuildRecipeStepList(kit::Node parent, std::string name);
/// The dishes above the steps. Give it a size, 600 pixels high or more.
kit::Part<LevelRecipeDisplay> BuildLevelRecipeDisplay(kit::Node parent, std::string name);
