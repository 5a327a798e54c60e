#pragma once

#include "framework/animation/tweens.h"
#include "map/level_start/level_start_ui.h"

class SceneObjectTab;

/// One gate's level of the day on the replay popup, with its recipes.
class ReplayLevelSelector : public Component {
public:
    ReplayLevelSelector(Ref<LevelRecipeDisplay> recipeDisplay, Ref<Text> levelIDLabel);

    void Initialize(std::shared_ptr<LevelData> level);
    void HandleLevelSelectButton() { OnReplayLevelSelected(replayLevelData); }

    Event<std::shared_ptr<LevelData>> OnReplayLevelSelected;

private:
    Ref<LevelRecipeDisplay> recipeDisplay;
    Ref<Text> levelIDLabel;
    std::shared_ptr<LevelData> replayLevelData;
};

/// The replay popup: a tab for each open gate, offering one of that gate's levels, the same one all day.
class ReplayLevelController : public Corvane::AnimatedPopup {
public:
    struct Parts {
        /// A tab for each selector, in the same order.
        std::vector<Ref<SceneObjectTab>> levelTabs;
        std::vector<Ref<ReplayLevelSelector>> levelSelectors;
        /// Slides the strip on which the selectors stand side by side.
        Ref<Corvane::TweenPosition> levelSelectorTween;
        Ref<SceneObject> replayTokenDisplay;
    };

    explicit ReplayLevelController(Parts parts) : parts(std::move(parts)) {}

    /// The callback spends the token, as only it knows whether the level starts.
    void InitializeReplayLevelController(LevelStartUI::LevelSelectDelegate onLevelSelected,
                                         Ref<Corvane::PopupController> marketPopupController);

    const Ref<SceneObject>& ReplayTokenDisplay() const { return parts.replayTokenDisplay; }

private:
    void HandleTabSelected(Ref<SceneObjectTab> tab);
    void HandleSelectorPicked(std::shared_ptr<LevelData> level);
    void HandleLevelStartSelected(std::shared_ptr<LevelData> level, std::vector<std::string> powerUps);

    Parts parts;
    LevelStartUI::LevelSelectDelegate onLevelLoadSelected;
    Ref<Corvane::PopupController> marketController;
};

Template<ReplayLevelController> ReplayPopupTemplate();
