#pragma once

#include "app/ui_kit/part.h"
#include "kitchen/recipes/recipe_instruction_display.h"

/// A row of pictures of that size, for paper. It fits its content up to `widest`; a longer recipe gets smaller
/// pictures.
kit::Part<RecipeInstructionDisplay> BuildRecipeInstruction(kit::Node parent, std::string name, float pictureSize,
                                                           float widest);
