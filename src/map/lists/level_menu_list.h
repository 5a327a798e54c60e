#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/recycling_list.h"

class Image;
class IngredientData;
class LevelMenuList;
class Text;

/// One dish of a `LevelMenuList`.
class MenuCell : public ListCell {
public:
    struct Parts {
        Ref<Image> recipeImage;
        Ref<Text> ingredientName;
        Ref<SceneObject> selectedImage;
    };

    explicit MenuCell(Parts parts) : parts(std::move(parts)) {}

    void SetupRecipeCell(LevelMenuList& list, std::shared_ptr<IngredientData> dish);
    const std::shared_ptr<IngredientData>& Data() const { return data; }
    void RefreshCellView() override;
    void HandleClick() { OnCellSelected(*this); }

    Event<MenuCell&> OnCellSelected;

private:
    Parts parts;
    std::shared_ptr<IngredientData> data;
    Ref<LevelMenuList> controllingList;
};

/// The dishes of a level, in a scrolling list in which one is selected.
class LevelMenuList : public Component, public ListDataSource {
public:
    /// `cellSize` is along the scroller's axis.
    LevelMenuList(Ref<RecyclingList> recipeScroller, Template<MenuCell> listCellTemplate, float cellSize);

    /// Leaves out what comes straight from stock, and selects the first dish. Throws when none is left.
    void LoadRecipeData(std::vector<std::string> dishIDs);
    void SetSelectedIngredientByID(std::string dishID);
    /// Marks the dish and scrolls to it, without raising the event.
    void ShowAsSelected(std::string dishID);
    const std::string& SelectedIngredient() const { return selectedIngredient; }

    int GetNumberOfCells() override { return static_cast<int>(levelMenu.size()); }
    float GetCellViewSize(int /*dataIndex*/) override { return cellSize; }
    Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    Event<const std::string&> OnMenuItemSelected;

private:
    void HandleCellSelected(MenuCell& cell);

    Ref<RecyclingList> recipeScroller;
    Template<MenuCell> listCellTemplate;
    float cellSize;
    std::vector<std::string> levelMenu;
    std::string selectedIngredient;
};
