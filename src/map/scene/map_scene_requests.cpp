/*
 * Answers requests made on the map: starting a level, quick play, going to a goal's replays,
 * choosing a world and opening the gem store. A selected node or a replay choice ends in
 * LoadLevel, which pushes the kitchen scene. Requests that concern another world go to
 * LoadNewWorld, with a WorldLoadAction saying what should follow there. While isSwitchingWorld is
 * set, LoadLevel, quick play and GoToReplays do nothing, so a tap cannot act on a world that is
 * being replaced.
 */
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/world/level_data.h"
#include "content/world/lock_data.h"
#include "content/world/world_data.h"
#include "framework/popups/popup_manager.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/camera/map_camera_controller.h"
#include "map/level_start/level_start_ui.h"
#include "map/path/map_controller.h"
#include "map/path/map_node_controller.h"
#include "map/path/reach_flags.h"
#include "map/replays/replay_level_controller.h"
#include "map/scene/map_scene_controller.h"
#include "map/worlds/world_select_controller.h"
#include "map/worlds/world_unlocked_popup.h"
#include "meta/goals/tasks_achievements_popup.h"
#include "progression/data_manager.h"
#include "progression/goals/goal_instance.h"

using namespace Corvane;

namespace {

template <class T>
Ref<T> Open(const Template<T>& popupTemplate) {
    // The popup comes back already handed to the manager for display, so callers fill it in or
    // subscribe to it straight after this call.
    return ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(popupTemplate);
}

} // namespace

void MapSceneController::HandleNodeSelected(Ref<MapNodeController> node) {
    // The quick play button selects its node only once the camera is there, and a popup may have opened meanwhile:
    // a level opened over it would outlive the map, with buttons that lead nowhere.
    const int levelIndex = node->GetFirstUnfinishedLevelIndex();
    // Index 0 is a valid level, so only a negative index stops here.
    if (levelIndex < 0 || ServiceLocator::Get<PopupManager>()->HasOpenPopup()) return;
    Open(LevelStartPopupTemplate())
        ->Object()
        .GetComponent<LevelStartUI>()
        ->SetupLevelStartUI(*node->Data(), levelIndex, parts.marketController, {this, &MapSceneController::LoadLevel});
}

// Callback of both the level start popup and the replay popup. Map state and the replay token are
// touched only after PushScene has accepted the kitchen, so a refused start leaves the map as it
// was.
void MapSceneController::LoadLevel(std::shared_ptr<LevelData> level, bool isReplayLevel,
                                   std::vector<std::string> selectedPowerups) {
    using KitchenSceneData = KitchenSceneController::KitchenSceneData;
    const auto data = ServiceLocator::Get<DataManager>();
    if (isSwitchingWorld || !data->CanStartALevel()) return;

    // The level's result is reported to mapData and not to this controller.
    const KitchenSceneData::LevelReportDelegate report(mapData.get(), &MapSceneData::HandleLevelComplete);
    // The entry takes over the chosen powerups by move, so selectedPowerups must not be read after
    // this.
    const auto entry = std::make_shared<KitchenSceneData>(data->CurrentWorld()->ID(), level->ID(), isReplayLevel,
                                                          report, std::move(selectedPowerups));
    const auto navigation = ServiceLocator::Get<NavigationSceneManager>();
    if (!navigation->PushScene(PNConstants::KITCHEN_SCENE_NAME, TruckScreen(), entry)) return;

    isLeavingForLevel = true;
    mapData->ClearLevelData();
    // Only a replay costs a token, and only once the scene change is certain.
    if (isReplayLevel) data->UseItem(PNConstants::PLAYER_REPLAY_TOKEN_KEY);
}

void MapSceneController::HandleQuickPlayButtonSelected() {
    // A camera that is still scrolling must not be given a second destination, and a node must not
    // be picked while the map is still reaching.
    if (isSwitchingWorld || isReaching || parts.mapCamera->IsScrolling()) return;
    const auto data = ServiceLocator::Get<DataManager>();
    const WorldData& world = *data->CurrentWorld();

    // Three cases in order: an unfinished world moves the camera to its next node, a finished one
    // moves on to the next unfinished world, and with none left the player gets a notice.
    if (!world.IsWorldFinished()) {
        const auto node = map->HandleQuickPlayButtonSelected();
        if (node) {
            parts.mapCamera->MoveToPosition(node->Object().Position(), false,
                                            {node, &MapNodeController::TriggerNodeSelected});
        }
    } else if (const auto next = data->GetNextNonFinishedWorld(world)) {
        // The action carries the request over the switch, so that quick play goes on in the new
        // world.
        LoadNewWorld(next->ID(), WorldLoadAction::LoadQuickPlayLevel);
    } else {
        Open(WorldUnlockedPopupTemplate())->Initialize(nullptr);
    }
}

void MapSceneController::HandleGoalGoSelected(Ref<TasksAchievementsPopup> popup,
                                              std::shared_ptr<AbstractGoalInstance> task) {
    // GoToReplays is handed over as the close callback instead of being called here. The lambda
    // holds the task by shared pointer, which keeps its goal data alive until then.
    popup->ClosePopup({this, [this, task] { GoToReplays(task->GoalData()->RequiredWorldID()); }});
}

// An empty id means that any world will do. In world A, a goal that requires B loads B; a goal
// that requires A, or none, opens the replays here if the first lock's reach flag is set, and
// otherwise loads the latest world with replays enabled. If there is no such world, nothing
// happens. The front() call relies on a world with replay levels having at least one lock.
void MapSceneController::GoToReplays(const std::string& requiredWorldID) {
    if (isSwitchingWorld) return;
    const auto data = ServiceLocator::Get<DataManager>();
    const WorldData& world = *data->CurrentWorld();

    if (!requiredWorldID.empty() && requiredWorldID != world.ID()) {
        LoadNewWorld(requiredWorldID, WorldLoadAction::OpenReplayLevels);
    } else if (world.HasReplayLevels() && ReachFlags::IsSet(*world.WorldLocks().front())) {
        HandleReplayLevelSelected();
    } else if (const std::string latest = data->GetLatestReplayLevelEnabledWorld(); !latest.empty()) {
        LoadNewWorld(latest, WorldLoadAction::OpenReplayLevels);
    }
}

void MapSceneController::HandleReplayLevelSelected() {
    Open(ReplayPopupTemplate())
        ->InitializeReplayLevelController({this, &MapSceneController::LoadLevel}, parts.marketController);
}

void MapSceneController::HandleWorldSelectButton() {
    // Without this listener the popup would ignore a choice and stay open, since it tests for an
    // empty event first.
    Open(WorldSelectPopupTemplate())->OnWorldSelected.Add(this, &MapSceneController::LoadNewWorld);
}

void MapSceneController::HandleGemHUDSelected() {
    PNUtils::OpenPremiumStore(PremiumStoreState::Gems);
}
