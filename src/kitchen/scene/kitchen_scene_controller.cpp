/*
 * Runs a level from loading to leaving. Creating the scene reads which level to play, the next
 * step loads its world and sets up the kitchen, enabling starts the intro and music, and disabling
 * tears the level down. When the level finishes, the result is booked and the way on is chosen. A
 * level that follows without the map goes through these same steps by hand, inside the scene that
 * is already open, so each of them has to work more than once.
 */
#include "kitchen/scene/kitchen_scene_controller.h"

#include "app/audio/audio_manager.h"
#include "app/loading/truck_loading_screen.h"
#include "app/pn_constants.h"
#include "content/world/world_data.h"
#include "framework/audio/sound_player.h"
#include "framework/core/service_locator.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/scene/screen_cover.h"
#include "map/scene/map_scene_controller.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;
using KitchenServices::Data;

namespace {

LoadingScreenData TruckTo(const std::string& worldID) {
    return {PNConstants::PATTERN_LOADING_SCREEN,
            std::make_shared<TruckLoadingScreen::TruckLoadingScreenData>(worldID, true)};
}

} // namespace

KitchenSceneController::KitchenSceneData::KitchenSceneData(std::string worldID, std::string levelID, bool isReplayLevel,
                                                           LevelReportDelegate onLevelComplete,
                                                           std::vector<std::string> levelStartPowerups)
    : worldID(std::move(worldID)),
      levelID(std::move(levelID)),
      isReplayLevel(isReplayLevel),
      onLevelComplete(std::move(onLevelComplete)),
      levelStartPowerups(std::move(levelStartPowerups)) {}

void KitchenSceneController::OnSceneCreate(std::shared_ptr<SceneData> entry) {
    // The base goes first, because the next line reads the level from sceneData.
    SceneController::OnSceneCreate(std::move(entry));
    currentKitchenSceneData = sceneData->GetSceneData<KitchenSceneData>();
    kitchen->Initialize();
}

Routine KitchenSceneController::OnSceneWillEnable() {
    const auto level = currentKitchenSceneData;
    // Reset before the load starts: a second level in this scene would find it still true from the
    // first, and a callback that comes at once must not be overwritten.
    worldIsLoaded = false;
    Data().LoadWorld(level->WorldID(), {this, [this] { worldIsLoaded = true; }});
    co_await WaitUntil([this] { return worldIsLoaded; });

    const auto world = Data().GetWorldDataByID(level->WorldID());
    kitchen->SetupKitchen(std::make_shared<KitchenSetupData>(world, level->LevelID(), level->IsReplayLevel(), true),
                          level->LevelStartPowerups());
    music = world->WorldKitchen().KitchenBGM();
    co_await LetSceneSettle();
    // Subscribed last, once the level is set up. Each level needs this anew, as both finishing and
    // disabling remove it.
    kitchen->OnLevelFinished.Add(this, &KitchenSceneController::HandleLevelCompleted);
}

Routine KitchenSceneController::OnSceneEnable() {
    kitchen->PlayIntro();
    DispatchLevelStartEvent();
    ServiceLocator::Get<AudioManager>()->MusicPlayer()->FadeIn(music, PNConstants::DEFAULT_MUSIC_FADE, true);
    co_return;
}

void KitchenSceneController::OnSceneDisabled() {
    // Removed before the teardown, so that nothing it does can count as finishing the level.
    kitchen->OnLevelFinished.RemoveAll(this);
    kitchen->TeardownLevel();
    ServiceLocator::Get<AudioManager>()->MusicPlayer()->FadeOut(music, PNConstants::DEFAULT_MUSIC_FADE);
}

void KitchenSceneController::DispatchLevelStartEvent() const {
    ServiceLocator::Get<PNAnalyticsManager>()->RegisterEvent(
        PNAnalyticsManager::LEVEL_START_EVENT,
        {{"world", currentKitchenSceneData->WorldID()}, {"level", currentKitchenSceneData->LevelID()}});
}

void KitchenSceneController::HandleLevelCompleted(std::shared_ptr<LevelReport> levelReport) {
    // A level is booked once, however often its last button is tapped.
    kitchen->OnLevelFinished.RemoveAll(this);
    const KitchenSceneData& level = *currentKitchenSceneData;
    level.OnLevelComplete()(levelReport);
    Data().ReportLevelCompletion(*levelReport);

    const auto navigation = ServiceLocator::Get<NavigationSceneManager>();
    // A next level without the map wins, even if this one was opened from the map.
    if (const std::string next = ServiceLocator::Get<TutorialManager>()->GetNextMaplessLevel(); !next.empty()) {
        StartRoutine(HandleMaplessLevelLoad(next));
    } else if (level.LoadedFromMap()) {
        // The map still lies beneath this scene and has had the report through its callback. In
        // the other case a new map is opened and gets the report in its scene data.
        navigation->PopScene(TruckTo(level.WorldID()));
    } else {
        navigation->PushScene(PNConstants::MAP_SCENE_NAME, TruckTo(level.WorldID()),
                              std::make_shared<MapSceneController::MapSceneData>(level.WorldID(), levelReport));
    }
}

// The ID is taken by value: the routine is suspended and goes on after the caller's string is
// gone.
Routine KitchenSceneController::HandleMaplessLevelLoad(std::string levelID) {
    const std::string worldID = Data().GetWorldIDForLevel(levelID);
    const LoadingScreenData truck = TruckTo(worldID);
    co_await OnSceneWillDisable();
    co_await CoverScreen(truck.loadingScreenID, truck.setupData);

    // The swap happens behind the cover, so neither the teardown nor the new setup is seen.
    OnSceneDisabled();
    // The callback is carried over, so a run that began on the map still returns there by popping.
    // Powerups aren't, so the next level starts without them. This must precede OnSceneCreate,
    // which reads the new level from here.
    sceneData->SetSceneData(std::make_shared<KitchenSceneData>(
        worldID, levelID, currentKitchenSceneData->IsReplayLevel(), currentKitchenSceneData->OnLevelComplete()));
    OnSceneCreate(sceneData);
    co_await OnSceneWillEnable();

    co_await UncoverScreen(truck.loadingScreenID);
    // Waits for the cover to go, so that the intro plays in view.
    co_await OnSceneEnable();
}
