#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/recycling_list.h"

class RecipeInstructionDisplay;
class Text;

/// One numbered step of a `RecipeStepList`.
class RecipeStepCell : public ListCell {
public:
    RecipeStepCell(Ref<RecipeInstructionDisplay> recipeDisplay, Ref<Text> indexLabel)
        : recipeDisplay(std::move(recipeDisplay)), indexLabel(std::move(indexLabel)) {}

    void LoadRecipe(const std::string& step, int index);

private:
    Ref<RecipeInstructionDisplay> recipeDisplay;
    Ref<Text> indexLabel;
};

/// The steps that make one dish of the current world, in a scrolling list.
class RecipeStepList : public Component, public ListDataSource {
public:
    /// `cellSize` is along the scroller's axis.
    RecipeStepList(Ref<RecyclingList> stepList, Template<RecipeStepCell> stepCellTemplate, float cellSize);

    /// The dish that is already shown stays as it is scrolled.
    void LoadIngredientRecipe(const std::string& dishID);

    int GetNumberOfCells() override { return static_cast<int>(instructionComponents.size()); }
    float GetCellViewSize(int /*dataIndex*/) override { return cellSize; }
    Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    Ref<RecyclingList> stepList;
    Template<RecipeStepCell> stepCellTemplate;
    float cellSize;
    std::vector<std::string> instructionComponents;
    std::string finalIngredientID;
};
