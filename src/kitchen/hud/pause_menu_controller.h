#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/animation/animator_driver.h"
#include "framework/popups/popup.h"

class CanvasGroup;
class KitchenController;
class KitchenRecipeInstructionDisplay;
class LevelMenuList;
class PauseMenuPowerUpToggle;
class Text;

/// The kitchen's pause menu: it stops the clock, shows the level's recipes, lets the player choose power-ups, which are
/// used when it closes, and asks before quitting the level. It also opens when the game is sent to the background.
class PauseMenuController : public Component {
public:
    struct Parts {
        /// On the menu's object, which is off while the menu is closed.
        Ref<Corvane::AnimatorDriver> pauseMenuController;
        Ref<CanvasGroup> controls;
        Ref<Text> levelNameLabel;
        /// Put away while the quit question is asked, so that only one dialog is in view.
        Ref<SceneObject> panel;
        Ref<SceneObject> quitButton;
        Ref<SceneObject> boosterToggleParent;
        std::vector<Ref<PauseMenuPowerUpToggle>> powerUpToggles;
        Ref<LevelMenuList> menuDisplay;
        Ref<KitchenRecipeInstructionDisplay> pauseMenuItemDisplay;
        Ref<KitchenRecipeInstructionDisplay> gameplayMenuItemDisplay;
        Template<Corvane::Popup> loseLifeConfirmation;
        Template<Corvane::Popup> infiniteLifeConfirmation;
    };

    explicit PauseMenuController(Parts parts) : parts(std::move(parts)) {}

    void InitializePauseMenu(KitchenController& kitchen);
    /// May be called twice in a row.
    void CleanupPauseMenu();

    /// Does nothing unless the level is being played.
    void OpenPauseMenu();
    void ClosePauseMenu();
    void HandleReturnToMap();
    void ValidatePowerUpToggles();

    void PauseStep(bool paused) override;

    Event<> OnQuitConfirmed;

private:
    void ShowDishes();
    void HandleMenuItemSelected(const std::string& ingredientID);
    Routine Close();
    void HandleQuitConfirm();
    void ShowPanelUnlessQuitting();

    Parts parts;
    Ref<KitchenController> kitchenController;
    bool quitting = false;
};

/// The menu lies on `canvas`, and the controller on a child of that which is always on.
Ref<PauseMenuController> BuildPauseMenu(Ref<SceneObject> canvas, Ref<KitchenRecipeInstructionDisplay> recipeBar);
