#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"
#include "framework/popups/popup_controller.h"
#include "map/level_start/level_rule_displays.h"

class Button;
class FeaturedUIIngredientDisplay;
class LevelRecipeDisplay;
class NodeData;

/// One level of a node on the level start popup: a star once it is complete, and marks for what it pays.
class LevelStartStar : public Component {
public:
    LevelStartStar(Ref<SceneObject> starObject, Ref<SceneObject> keyObject, Ref<SceneObject> gemObject);

    void SetupForLevel(const LevelData& level, bool isComplete);

private:
    Ref<SceneObject> starObject;
    Ref<SceneObject> keyObject;
    Ref<SceneObject> gemObject;
};

/// What the player sees before a level: its rules, its dishes and their recipes, and the power-ups to take along. It
/// sits beside the popup component of "Popup_LevelStart".
class LevelStartUI : public Component {
public:
    enum class UIState { Level, Recipe };

    /// Starts a level: the level, whether it is a replay, and the ids of the chosen power-ups.
    using LevelSelectDelegate = Callback<std::shared_ptr<LevelData>, bool, std::vector<std::string>>;

    struct Parts {
        Ref<Corvane::AnimatedPopup> popupComponent;
        Ref<Text> levelNameDisplay;
        Ref<Button> playButton;
        Ref<SceneObject> purchasabilityNotificationIcon;

        Ref<SceneObject> levelInfo;
        std::vector<Ref<LevelStartStar>> levelStars;
        Ref<AbstractLevelRuleDisplay> levelRuleDisplay;
        Ref<FeaturedUIIngredientDisplay> featuredUIIngredientDisplay;
        Ref<SceneObject> powerupParent;
        PowerUpToggleList powerUpToggles;

        Ref<LevelRecipeDisplay> recipeInfo;
    };

    explicit LevelStartUI(Parts parts) : parts(std::move(parts)) {}

    /// `levelDataIndex` picks one of the node's levels.
    void SetupLevelStartUI(const NodeData& selectedNode, int levelDataIndex, Ref<Corvane::PopupController> market,
                           LevelSelectDelegate onLevelStartSelected);

    const Ref<Corvane::AnimatedPopup>& PopupComponent() const { return parts.popupComponent; }
    const Ref<Button>& PlayButton() const { return parts.playButton; }
    const std::vector<Ref<LevelStartStar>>& LevelStars() const { return parts.levelStars; }
    const Ref<AbstractLevelRuleDisplay>& LevelRuleDisplay() const { return parts.levelRuleDisplay; }
    const PowerUpToggleList& PowerUpToggles() const { return parts.powerUpToggles; }
    const std::shared_ptr<LevelData>& SelectedLevelData() const { return selectedLevelData; }

    void SetUIState(UIState state);
    void HandleLevelToggleStateChange(bool on);
    void HandleRecipeToggleStateChange(bool on);
    void HandleUpgradeButton() { marketController->OpenPopup(); }
    void HandlePlayButton();

    /// Catches up with what was bought while another popup covered this one.
    void EnableStep() override;

private:
    void SetUpStars(const NodeData& node);
    void SetUpPowerUps();
    void UpdateUI();

    Parts parts;
    std::shared_ptr<LevelData> selectedLevelData;
    Ref<Corvane::PopupController> marketController;
    LevelSelectDelegate onLevelLoadSelected;
    UIState currentState = UIState::Level;
    bool uiInitialized = false;
};

/// Whether the player has a life to start a level with. One who has none is offered more.
bool HasLifeOrIsOfferedOne();

Template<Corvane::AnimatedPopup> LevelStartPopupTemplate();
