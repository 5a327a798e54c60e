/*
 * Lays out the dish list, the step list and the display that combines them. Each list component is
 * given its scroller, a template for its cells and the cell size along the scrolling axis. The
 * cell templates create the widgets once, and the lists fill them with data whenever a cell is
 * handed out.
 */
#include "map/lists/list_layouts.h"

#include "app/ui_kit/kit.h"
#include "kitchen/recipes/recipe_instruction_layout.h"

namespace {

// Four whole dishes and their gaps fill the replays' strip, and the fifth starts just past its edge, so no dish is
// seen cut in half before the strip is scrolled.
constexpr float DISH_WIDTH = 184;
// Used both for the well and for where the steps begin below it, so the two move together.
constexpr float MENU_HEIGHT = 236;
// With the list's spacing of 8, each further step takes 124; five steps need 5 * 116 + 4 * 8 =
// 612.
constexpr float STEP_HEIGHT = 116;

Template<MenuCell> MenuCellTemplate() {
    return {"MenuCell", [](Ref<SceneObject> root) {
                const auto button = root->AddComponent<Button>();
                const kit::Node face = kit::AddFeel(button, "sfx/tab");
                kit::Card(face, "Card").Fill();
                // Fills the face just as the plain card does, so switching this one node on or off
                // changes the look of the whole cell, highlight included.
                const kit::Node selected = kit::Card(face, "Selected", kit::CardStyle::Gold).Fill();
                kit::Highlight(selected);

                const auto cell = root->AddComponent<MenuCell>(MenuCell::Parts{
                    .recipeImage = kit::Picture(face, "Dish").Size(116, 116).At(kit::TOP, {0, -8}),
                    .ingredientName = kit::Value(face, "Name", kit::STRONG.Sized(28)).Fill({12, 118, 12, 16}),
                    .selectedImage = selected});
                button->OnClick.Add(cell, &MenuCell::HandleClick);
                return cell;
            }};
}

Template<RecipeStepCell> RecipeStepCellTemplate() {
    return {"RecipeStepCell", [](Ref<SceneObject> root) {
                const auto card = kit::Card(root, "Card").Fill();
                const auto number = kit::Badge(card, "Number", kit::Tone::Teal).At(kit::LEFT, {20, 3});
                // Shifted right of the centre to make room for the number at the left edge.
                const auto recipe = BuildRecipeInstruction(card, "Recipe", 92, 560).CentredAt(kit::CENTRE, {32, 3});
                return root->AddComponent<RecipeStepCell>(recipe, kit::LabelOf(number));
            }};
}

} // namespace

kit::Part<LevelMenuList> BuildLevelMenuList(kit::Node parent, std::string name) {
    const kit::Node well = kit::Well(parent, std::move(name)).Height(MENU_HEIGHT);
    // Cells start at 12 + i * (184 + 20) inside the scroller, which puts the fifth, i = 4, at 828.
    const auto scroller =
        kit::DataList(well, "Dishes", Axis::Horizontal, {.spacing = 20, .padding = {12, 16, 12, 14}}).Fill({6, 0});
    return well->AddComponent<LevelMenuList>(scroller, MenuCellTemplate(), DISH_WIDTH);
}

kit::Part<RecipeStepList> BuildRecipeStepList(kit::Node parent, std::string name) {
    const auto scroller = kit::DataList(parent, std::move(name), Axis::Vertical, {.spacing = 8, .padding = 0});
    // The component sits on the scroller's own object, with no well around it, so sizing the
    // returned part sizes the scroller.
    return scroller.Object().AddComponent<RecipeStepList>(scroller, RecipeStepCellTemplate(), STEP_HEIGHT);
}

kit::Part<LevelRecipeDisplay> BuildLevelRecipeDisplay(kit::Node parent, std::string name) {
    const kit::Node root = kit::Box(parent, std::move(name));
    const auto menu = BuildLevelMenuList(root, "Menu").Span(kit::TOP_LEFT, kit::TOP_RIGHT, {0, 0, 0, -MENU_HEIGHT});
    // Starts 236 + 16 = 252 below the top, so a display 600 high leaves 348 for the steps.
    const auto steps = BuildRecipeStepList(root, "Steps").Fill({0, MENU_HEIGHT + 16, 0, 0});
    return root->AddComponent<LevelRecipeDisplay>(menu, steps);
}
