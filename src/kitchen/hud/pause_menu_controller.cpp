/*
 * Runs the kitchen's pause menu from opening to resuming or quitting. Opening sets the time scale
 * to 0 and fills the dish list. Resuming waits for the closing animation, lets time run again and
 * hands the chosen power-ups to the kitchen. Quitting asks first, and the answer either brings the
 * panel back or raises OnQuitConfirmed. InitializePauseMenu has to come before opening, because it
 * stores the kitchen that the other steps use until CleanupPauseMenu drops it.
 */
#include "kitchen/hud/pause_menu_controller.h"

#include "app/pn_constants.h"
#include "content/market/ingredient_data.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "framework/popups/confirmation_popup.h"
#include "framework/popups/popup_manager.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/power_ups/power_up_toggle.h"
#include "kitchen/recipes/kitchen_recipe_instruction_display.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "map/lists/level_menu_list.h"
#include "progression/data_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;
using KitchenServices::Data;

void PauseMenuController::InitializePauseMenu(KitchenController& kitchen) {
    kitchenController = kitchen;
    const LevelData& level = *kitchen.GetLevelData()->Level();
    parts.levelNameLabel->SetText(level.DisplayName());
    parts.quitButton->SetActive(ServiceLocator::Get<TutorialManager>()->GetNextMaplessLevel() != level.ID());

    const auto& powerUpIDs = level.InLevelPowerups();
    parts.boosterToggleParent->SetActive(!powerUpIDs.empty());
    // The toggles are a fixed set that is reused for each level. With four toggles and two
    // power-ups, the first two are filled and the last two switched off. Power-ups beyond the
    // number of toggles are not offered.
    for (size_t i = 0; i < parts.powerUpToggles.size(); ++i) {
        PauseMenuPowerUpToggle& toggle = *parts.powerUpToggles[i];
        toggle.Object().SetActive(i < powerUpIDs.size());
        if (i >= powerUpIDs.size()) continue;
        toggle.Populate(powerUpIDs[i]);
        toggle.SetKitchenController(kitchen);
    }
}

void PauseMenuController::CleanupPauseMenu() {
    // A Close that is still waiting would go on to use the kitchen that is dropped below, so it is
    // stopped first.
    StopAllRoutines();
    for (const auto& toggle : parts.powerUpToggles) toggle->Cleanup();
    parts.pauseMenuController->Object().SetActive(false);
    kitchenController = nullptr;
}

void PauseMenuController::PauseStep(bool paused) {
    // A tutorial's overlay would lie over the menu, and holds the level's clock anyway.
    if (paused && !KitchenServices::InTutorial()) OpenPauseMenu();
}

void PauseMenuController::OpenPauseMenu() {
    // IsPlaying needs a running time scale, so a second call while the menu is open ends here too.
    if (!kitchenController || !KitchenController::IsPlaying()) return;
    Time::SetTimeScale(0);
    // A confirmed quit leaves this flag set, the panel hidden and the controls locked, so all
    // three are restored on opening.
    quitting = false;
    parts.panel->SetActive(true);
    parts.pauseMenuController->Object().SetActive(true);
    parts.controls->SetInteractable(true);
    ShowDishes();
    parts.pauseMenuController->Trigger(AnimatedPopup::OPEN_TRIGGER);
}

void PauseMenuController::ShowDishes() {
    const KitchenSetupData& setup = *kitchenController->GetLevelData();
    LevelMenuList& menu = *parts.menuDisplay;
    // The handler is off while the list loads, so a selection raised by the loading would not
    // reach the recipe bar. Removing it first also keeps a repeated opening from adding it twice.
    menu.OnMenuItemSelected.RemoveAll(this);
    menu.LoadRecipeData(setup.World()->GetRequestIngredientsForLevel(setup.Level()->ID()));
    menu.OnMenuItemSelected.Add(this, &PauseMenuController::HandleMenuItemSelected);

    const auto& dishOnBar = parts.gameplayMenuItemDisplay->CurrentDisplayedIngredient();
    // A dish already on the recipe bar is mirrored in the menu. Otherwise the list's own selection
    // goes through the handler and so becomes the bar's override as well.
    if (dishOnBar && parts.gameplayMenuItemDisplay->BarIsVisible()) {
        parts.pauseMenuItemDisplay->DisplayRecipeByOutputIngredientData(dishOnBar);
        menu.ShowAsSelected(dishOnBar->ID());
    } else {
        HandleMenuItemSelected(menu.SelectedIngredient());
    }
}

void PauseMenuController::HandleMenuItemSelected(const std::string& ingredientID) {
    parts.pauseMenuItemDisplay->DisplayRecipeByOutputIngredientID(ingredientID);
    kitchenController->KitchenUI()->SetOverrideIngredient(ingredientID);
}

void PauseMenuController::ClosePauseMenu() {
    // Locked at once, so that the buttons cannot be pressed again during the closing animation.
    parts.controls->SetInteractable(false);
    parts.menuDisplay->OnMenuItemSelected.RemoveAll(this);
    StartRoutine(Close());
}

Routine PauseMenuController::Close() {
    // Time stays stopped until the animation has ended, so that play does not go on behind a menu
    // still in view.
    co_await parts.pauseMenuController->TriggerAndWait(AnimatedPopup::CLOSE_TRIGGER,
                                                       AnimatedPopup::CLOSE_COMPLETE_FLAG);
    parts.pauseMenuController->Object().SetActive(false);
    Time::SetTimeScale(1);

    // Checked before the toggles are read, because a choice may have changed its standing since it
    // was made.
    ValidatePowerUpToggles();
    std::vector<std::string> chosen;
    for (const auto& toggle : parts.powerUpToggles) {
        if (toggle->IsOn()) chosen.push_back(toggle->PowerUpID());
        // Switched off after it is read, so that the next opening does not use the same power-up
        // again.
        toggle->SetIsOn(false);
    }
    kitchenController->UseItems(chosen);
}

void PauseMenuController::ValidatePowerUpToggles() {
    for (const auto& toggle : parts.powerUpToggles) toggle->ValidateToggleState();
}

void PauseMenuController::HandleReturnToMap() {
    const auto& question = Data().HasInfiniteLives() ? parts.infiniteLifeConfirmation : parts.loseLifeConfirmation;
    const auto popup = ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(question);
    const auto confirmation = popup->Object().GetComponent<ConfirmationPopup>();
    confirmation->OnPositiveSelected.Add(this, &PauseMenuController::HandleQuitConfirm);
    confirmation->OnNegativeSelected.Add(this, &PauseMenuController::ShowPanelUnlessQuitting);
    // Bound to closing as well as to the negative answer, so the panel also returns when the popup
    // closes without an answer. Showing it twice does no harm.
    popup->OnPopupClosed.Add(this, &PauseMenuController::ShowPanelUnlessQuitting);
    parts.panel->SetActive(false);
}

void PauseMenuController::ShowPanelUnlessQuitting() {
    if (!quitting) parts.panel->SetActive(true);
}

void PauseMenuController::HandleQuitConfirm() {
    quitting = true;
    parts.controls->SetInteractable(false);
    // With infinite lives, or with no life that can be used, quitting goes ahead and nothing is
    // spent.
    const bool costsLife = !Data().HasInfiniteLives() && Data().CanUseItem(PNConstants::PLAYER_LIVES_KEY);
    if (costsLife) Data().UseItem(PNConstants::PLAYER_LIVES_KEY);
    // Quitting does not pass through Close, so the time scale has to be restored here, or the game
    // would stay frozen.
    Time::SetTimeScale(1);
    OnQuitConfirmed();
}
