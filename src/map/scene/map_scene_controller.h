#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/navigation/navigation_scene_manager.h"
#include "framework/navigation/scene_controller.h"
#include "framework/popups/popup_controller.h"
#include "map/scene/world_load_action.h"

class AbstractGoalInstance;
class LevelData;
class LevelReport;
class MapCameraController;
class MapController;
class MapDragListener;
class MapNodeController;
class MapPathItem;
class MapTutorialController;
class MarketDeliveryAnnouncer;
class ReplayButtonController;
class SagaMapUIController;
class TasksAchievementsPopup;
class WorldEventButtonController;

/// Runs "MapScene": it builds the current world's map, plays what is due when the player arrives, opens the map's
/// screens, starts levels and switches worlds. The scene is built anew after every level; only its data lives on.
class MapSceneController : public Corvane::SceneController {
public:
    using WorldLoadAction = ::WorldLoadAction;

    /// Which world the map shows, and how the level that was just played went.
    class MapSceneData : public Corvane::ISceneData {
    public:
        explicit MapSceneData(std::string mapWorldID, std::shared_ptr<LevelReport> lastFinishedLevel = {})
            : mapWorldID(std::move(mapWorldID)), lastFinishedLevel(std::move(lastFinishedLevel)) {}

        void HandleLevelComplete(std::shared_ptr<LevelReport> report) { lastFinishedLevel = std::move(report); }
        void ClearLevelData() { lastFinishedLevel = nullptr; }
        bool CameFromLevel() const { return lastFinishedLevel != nullptr; }

        std::string mapWorldID;
        std::shared_ptr<LevelReport> lastFinishedLevel;
    };

    struct Parts {
        Ref<SceneObject> mapControllerParent;
        Ref<MapCameraController> mapCamera;
        Ref<MapDragListener> mapDragListener;
        Ref<SagaMapUIController> sagaMapUIController;
        Ref<ReplayButtonController> replayLevelButton;
        Ref<WorldEventButtonController> eventButtonController;
        Ref<Corvane::PopupController> marketController;
        Ref<Corvane::PopupController> dailyRewardController;
        Ref<MarketDeliveryAnnouncer> marketDeliveries;
        Ref<MapTutorialController> tutorialController;
    };

    explicit MapSceneController(Parts parts) : parts(std::move(parts)) {}

    const Parts& GetParts() const { return parts; }
    /// None until the scene is about to be shown, and for a while during a switch of worlds.
    const Ref<MapController>& Map() const { return map; }
    /// From the loading screen's opening until it has closed on the new world.
    bool IsSwitchingWorld() const { return isSwitchingWorld; }

    // The scene's life: map_scene_controller.cpp
    void OnSceneCreate(std::shared_ptr<Corvane::SceneData> entry) override;
    Routine OnSceneWillEnable() override;
    Routine OnSceneEnable() override;
    void OnSceneDisabled() override;

    /// Ignored for the world that is shown, and while the map is still playing what the player has just reached.
    void LoadNewWorld(const std::string& worldID, WorldLoadAction action);

    // What the player asks for: map_scene_requests.cpp
    /// Does nothing without a life. A replay's token is spent here, once the level is sure to start.
    void LoadLevel(std::shared_ptr<LevelData> level, bool isReplayLevel, std::vector<std::string> selectedPowerups);
    void HandleNodeSelected(Ref<MapNodeController> node);
    void HandleQuickPlayButtonSelected();
    void HandleGoalGoSelected(Ref<TasksAchievementsPopup> popup, std::shared_ptr<AbstractGoalInstance> task);
    void HandleReplayLevelSelected();
    void HandleWorldSelectButton();
    void HandleGemHUDSelected();

private:
    Routine LoadWorld();
    Routine SetupMapSceneComponents();
    Routine PlayReachSequence();
    Routine Reach(Ref<MapPathItem> item);
    Routine ScrollTo(Ref<MapPathItem> item);
    void HandleMapTutorialsComplete();
    /// What the map offers after its tutorials, as it stood when they ended.
    struct Offers {
        bool eventIntro = false;
        bool rating = false;
        bool dailyReward = false;
    };
    Routine OfferOnceAlone(Offers offers);
    Routine SwitchWorld(WorldLoadAction action);
    void FadeMusicIn();
    void FadeMusicOut();
    Corvane::LoadingScreenData TruckScreen() const;
    void GoToReplays(const std::string& requiredWorldID);

    Parts parts;
    std::shared_ptr<MapSceneData> mapData;
    Ref<MapController> map;
    /// What the player has reached and is still to be shown.
    Ref<MapPathItem> unlockedItem;
    std::string music;
    bool isReaching = false;
    bool isSwitchingWorld = false;
    /// From the launch of a level until the map is shown again.
    bool isLeavingForLevel = false;
    RoutineHandle afterTutorials;
};

/// The builder of "MapScene".
void BuildMapScene();
