/*
 * Builds the pause menu's objects and connects them to a PauseMenuController. The root carries the
 * controller, and the hidden menu below it carries the backdrop, the dialog and the animator. The
 * pieces are collected in a Parts value as the dialog's content is built, so moving a build call
 * can also move a row. The buttons are connected last, once the controller exists.
 */
#include "app/popups/generic_popup.h"
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "engine/ui/canvas_group.h"
#include "kitchen/hud/pause_menu_controller.h"
#include "kitchen/power_ups/power_up_layouts.h"
#include "kitchen/recipes/kitchen_recipe_instruction_display.h"
#include "kitchen/recipes/recipe_instruction_layout.h"
#include "map/lists/list_layouts.h"

namespace {

// InitializePauseMenu switches off the toggles a level does not need, so this is also the most
// power-ups the menu can offer.
constexpr int MOST_POWER_UPS = 4;

// Both questions share their title and buttons and differ in name, body and icon. The icon is
// given without its prefix: "BrokenLife" becomes "atlas_icons/Icon_BrokenLife".
Template<Corvane::Popup> QuitQuestion(std::string name, std::string body, const std::string& icon) {
    return ConfirmationPopupTemplate({.name = std::move(name),
                                      .title = "Pause_Quit_Title",
                                      .body = std::move(body),
                                      .positive = "Pause_Quit",
                                      .negative = "Pause_Stay",
                                      .icon = "atlas_icons/Icon_" + icon,
                                      .destructive = true});
}

Ref<KitchenRecipeInstructionDisplay> BuildRecipeCard(kit::Node parent) {
    const auto card = kit::Card(parent, "Recipe").Height(132);
    const auto name = kit::Value(card, "Name", kit::STRONG).Size(270, 100).At(kit::LEFT, {24, 4});
    kit::Picture(card, "Rule", "atlas_hud/Recipe_Divider").At(kit::LEFT, {292, 4});
    const auto steps = BuildRecipeInstruction(card, "Steps", 104, 860).CentredAt(kit::CENTRE, {152, 4});
    return card.Object().AddComponent<KitchenRecipeInstructionDisplay>(steps, name);
}

} // namespace

Ref<PauseMenuController> BuildPauseMenu(Ref<SceneObject> canvas, Ref<KitchenRecipeInstructionDisplay> recipeBar) {
    // The controller sits on this root and not on the menu, because Close switches the menu off
    // and still has work to do afterwards.
    const kit::Node root = kit::Box(canvas, "Pause").Fill();
    const kit::Node menu = kit::Box(root, "PauseMenu").Hidden();
    kit::Backdrop(menu, "Dim");
    const auto dialog = kit::Dialog(menu, {.title = "Pause_Title", .width = 1360, .tone = kit::Tone::Teal});
    const kit::Node body = kit::Column(dialog.body, "Content", {.spacing = 14});

    // Braced initializers run in the order written, so the level name, the dish list and the
    // recipe card join the column in that order. The empty members are filled in below, before the
    // controller takes the parts.
    PauseMenuController::Parts parts{
        .pauseMenuController = AddPopupAnimator(menu),
        .controls = menu->AddComponent<CanvasGroup>(),
        .levelNameLabel = kit::Value(body, "Level", kit::STRONG).Height(46),
        .panel = dialog.panel,
        .quitButton = {},
        .boosterToggleParent = {},
        .powerUpToggles = {},
        .menuDisplay = BuildLevelMenuList(body, "Menu"),
        .pauseMenuItemDisplay = BuildRecipeCard(body),
        .gameplayMenuItemDisplay = recipeBar,
        .loseLifeConfirmation = QuitQuestion("Popup_Quit", "Pause_Quit_LoseLife", "BrokenLife"),
        .infiniteLifeConfirmation = QuitQuestion("Popup_Quit_InfiniteLives", "Pause_Quit_Infinite", "InfiniteLife")};

    // Created after the recipe card, so it follows it in the column. The row is kept as a part so
    // that it can be hidden when a level has no power-ups.
    parts.boosterToggleParent = kit::Row(body, "PowerUps", {.padding = {0, 6, 0, -14}});
    for (int number = 1; number <= MOST_POWER_UPS; ++number) {
        parts.powerUpToggles.push_back(
            BuildPauseMenuPowerUpToggle(parts.boosterToggleParent, "PowerUp" + std::to_string(number)));
    }

    const auto quit = kit::Button(dialog.buttons, "Button - Quit", "Pause_Quit", kit::Tone::Quiet, "Exit");
    const auto resume = kit::Button(dialog.buttons, "Button - Resume", "Pause_Resume", kit::Tone::Go, "Play");
    parts.quitButton = quit.Object();

    // The parts are moved into the controller, so nothing below may read them.
    const auto controller = root->AddComponent<PauseMenuController>(std::move(parts));
    quit->OnClick.Add(controller, &PauseMenuController::HandleReturnToMap);
    resume->OnClick.Add(controller, &PauseMenuController::ClosePauseMenu);
    return controller;
}
