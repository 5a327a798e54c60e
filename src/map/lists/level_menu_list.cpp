/*
 * Shows a level's dishes as scrolling cards and announces which one is selected. `LevelMenuList`
 * is the scroller's data source, with `levelMenu` giving the order of the cells. The selection is
 * kept as an id in the list, and each cell compares its own dish with it on refresh, so the mark
 * stays right when cells are reused.
 */
#include "map/lists/level_menu_list.h"

#include <algorithm>

#include "app/streaming/sprite_resource.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/util/list_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;

void MenuCell::SetupRecipeCell(LevelMenuList& list, std::shared_ptr<IngredientData> dish) {
    controllingList = list;
    // The list and the dish must both be set before `RefreshCellView`, which reads them.
    data = std::move(dish);
    parts.recipeImage->SetSprite(SpriteResource(data->GetCurrentIngredientLevelData()->IngredientSpriteAddress()));
    RefreshCellView();
}

void MenuCell::RefreshCellView() {
    parts.selectedImage->SetActive(controllingList->SelectedIngredient() == data->ID());
    parts.ingredientName->SetText(data->DisplayName());
}

LevelMenuList::LevelMenuList(Ref<RecyclingList> recipeScroller, Template<MenuCell> listCellTemplate, float cellSize)
    : recipeScroller(std::move(recipeScroller)), listCellTemplate(std::move(listCellTemplate)), cellSize(cellSize) {}

void LevelMenuList::LoadRecipeData(std::vector<std::string> dishIDs) {
    const WorldData& world = *ServiceLocator::Get<DataManager>()->CurrentWorld();
    // Filtering comes before the scroller sees the data, so cell indices match `levelMenu`: three
    // ids of which one is basic give two cells.
    std::erase_if(dishIDs, [&](const std::string& id) { return world.IsBasicIngredient(id); });
    levelMenu = std::move(dishIDs);
    recipeScroller->SetDataSource(this);
    SetSelectedIngredientByID(ListUtils::First(levelMenu));
}

void LevelMenuList::SetSelectedIngredientByID(std::string dishID) {
    selectedIngredient = std::move(dishID);
    // The new id is already stored, so listeners that ask `SelectedIngredient` get the new dish.
    OnMenuItemSelected(selectedIngredient);
    recipeScroller->ReloadData();
}

void LevelMenuList::ShowAsSelected(std::string dishID) {
    selectedIngredient = std::move(dishID);
    const auto place = std::ranges::find(levelMenu, selectedIngredient);
    // A dish that isn't in the menu causes no jump, and no cell is marked.
    if (place != levelMenu.end()) recipeScroller->JumpToDataIndex(static_cast<int>(place - levelMenu.begin()));
    recipeScroller->RefreshActiveCellViews();
}

Ref<ListCell> LevelMenuList::GetCellView(RecyclingList& list, int dataIndex) {
    const Ref<MenuCell> cell = list.GetCellView(listCellTemplate);
    cell->SetupRecipeCell(*this, ServiceLocator::Get<DataManager>()->GetIngredientByID(levelMenu[dataIndex]));
    cell->Object().SetName(levelMenu[dataIndex]);
    // A reused cell may still hold this subscription. Without the removal, one click would be
    // handled several times.
    cell->OnCellSelected.RemoveAll(this);
    cell->OnCellSelected.Add(this, &LevelMenuList::HandleCellSelected);
    return cell;
}

void LevelMenuList::HandleCellSelected(MenuCell& cell) {
    selectedIngredient = cell.Data()->ID();
    OnMenuItemSelected(selectedIngredient);
    recipeScroller->RefreshActiveCellViews();
}
