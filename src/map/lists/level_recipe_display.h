#pragma once

#include <memory>

#include "engine/scene/component.h"

class LevelData;
class LevelMenuList;
class RecipeStepList;

/// A level's dishes beside the steps of the one that is selected.
class LevelRecipeDisplay : public Component {
public:
    LevelRecipeDisplay(Ref<LevelMenuList> menuDisplay, Ref<RecipeStepList> menuItemRecipeDisplay);

    void InitializeRecipeDisplay(std::shared_ptr<LevelData> level);
    const std::shared_ptr<LevelData>& SelectedLevelData() const { return selectedLevelData; }

private:
    Ref<LevelMenuList> menuDisplay;
    std::shared_ptr<LevelData> selectedLevelData;
};
