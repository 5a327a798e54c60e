/*
 * Fills the replay popup and carries a chosen level through to its start. Initialization offers
 * the gates' levels of the day; a selector's event then leads either to the token desire or to a
 * start popup, whose own event closes this popup and calls the delegate given at initialization.
 * No token is spent along the way, only its availability is checked.
 * InitializeReplayLevelController must come before any pick, because the pick handlers use the
 * delegate and the market controller that it stores.
 */
#include "map/replays/replay_level_controller.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/world/level_data.h"
#include "content/world/lock_data.h"
#include "content/world/world_data.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "framework/popups/popup_manager.h"
#include "framework/widgets/tabs.h"
#include "map/lists/level_recipe_display.h"
#include "map/path/reach_flags.h"
#include "map/replays/replay_popups.h"
#include "progression/data_manager.h"

using namespace Corvane;

ReplayLevelSelector::ReplayLevelSelector(Ref<LevelRecipeDisplay> recipeDisplay, Ref<Text> levelIDLabel)
    : recipeDisplay(std::move(recipeDisplay)), levelIDLabel(std::move(levelIDLabel)) {}

void ReplayLevelSelector::Initialize(std::shared_ptr<LevelData> level) {
    replayLevelData = std::move(level);
    levelIDLabel->SetText(replayLevelData->DisplayName());
    recipeDisplay->InitializeRecipeDisplay(replayLevelData);
}

void ReplayLevelController::InitializeReplayLevelController(LevelStartUI::LevelSelectDelegate onLevelSelected,
                                                            Ref<PopupController> marketPopupController) {
    onLevelLoadSelected = std::move(onLevelSelected);
    marketController = std::move(marketPopupController);
    const WorldData& world = *ServiceLocator::Get<DataManager>()->CurrentWorld();
    const auto gates = world.GetLocksWithReplayLevels();

    // Seeded by the day, the generator repeats its sequence each time the popup opens. Only
    // offered gates draw, in index order: with gates 0 and 1 open they take the first and second
    // draw, and opening gate 2 later adds a third without changing those two.
    RandomGenerator drawOfTheDay(static_cast<uint64_t>(PNUtils::GetDailyRandomSeed()));
    for (size_t i = 0; i < parts.levelSelectors.size(); ++i) {
        // The bounds test must come first, since there may be more selectors than gates: with
        // three selectors and two gates, index 2 stops there and gates[2] is not read. The first
        // gate needs no reach flag.
        const bool offered = i < gates.size() && (i == 0 || ReachFlags::IsSet(*gates[i]));
        parts.levelSelectors[i]->Object().SetActive(offered);
        parts.levelTabs[i]->Object().SetActive(offered);
        if (!offered) continue;

        const auto& levelIDs = gates[i]->ReplayLevelIDs();
        const std::string& levelID = levelIDs[drawOfTheDay.Range(0, static_cast<int>(levelIDs.size()))];
        parts.levelSelectors[i]->Initialize(world.GetLevelByID(levelID));
        parts.levelSelectors[i]->OnReplayLevelSelected.Add(this, &ReplayLevelController::HandleSelectorPicked);
        parts.levelTabs[i]->OnTabActivated.Add(this, &ReplayLevelController::HandleTabSelected);
    }
    // Needs at least one tab. The slide only runs from HandleTabSelected, so the strip is left
    // where it stands.
    parts.levelTabs.front()->TabToggle()->SetIsOnWithoutNotify(true);
}

void ReplayLevelController::HandleTabSelected(Ref<SceneObjectTab> tab) {
    TweenPosition& slide = *parts.levelSelectorTween;
    const Vec2 start = slide.Value();
    // Moving the strip left by the tab object's own x brings its place to the origin: a tab object
    // at x 600 gives a target of -600. Starting from the current value lets a tab chosen in
    // mid-slide carry on without a jump, and y is kept.
    slide.SetFromAndTo(start, {-tab->TabObject()->LocalPosition().x, start.y});
    slide.ResetToBeginning();
    slide.Play();
}

void ReplayLevelController::HandleSelectorPicked(std::shared_ptr<LevelData> level) {
    const auto data = ServiceLocator::Get<DataManager>();
    // Without a usable token the picked level is dropped, so the player has to pick again after
    // getting one.
    if (!data->CanUseItem(PNConstants::PLAYER_REPLAY_TOKEN_KEY)) {
        data->TrySatisfyingDesire(PNConstants::PLAYER_REPLAY_TOKEN_KEY);
    } else if (onLevelLoadSelected) {
        const auto start = ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(StartReplayLevelPopupTemplate());
        start->InitializeReplayLevelPopup(std::move(level), marketController);
        start->OnLevelStartSelected.Add(this, &ReplayLevelController::HandleLevelStartSelected);
    }
}

void ReplayLevelController::HandleLevelStartSelected(std::shared_ptr<LevelData> level,
                                                     std::vector<std::string> powerUps) {
    // Level and power-ups are captured by copy because the callback outlives this call. The true
    // marks the level as a replay.
    ClosePopup({this, [=, this] { onLevelLoadSelected(level, true, powerUps); }});
}
