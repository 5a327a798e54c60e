/*
 * Takes the game from service start-up to its first scene in one routine. It waits for the
 * registry, loads the static scenes, lets the backend's connection attempt end, sets up analytics
 * and then chooses: a named development scene, a level to be played without the map, or the map.
 * The choice reads the tutorial and data services, so it must stay behind the first wait.
 */
#include "app/startup/initialization_manager.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "app/startup/pn_service_locator.h"
#include "debug/scenes/development_scenes.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/scene/map_scene_controller.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"
#include "services/backend/pn_backend_controller.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

namespace {

constexpr int TARGET_FRAME_RATE = 30;

bool BackendIsConnecting() {
    return ServiceLocator::Get<PNBackendController>()->BackendConnectionState() ==
           PNBackendController::ConnectionState::Connecting;
}

void PushBehindSplash(std::string sceneName, std::shared_ptr<ISceneData> data) {
    ServiceLocator::Get<NavigationSceneManager>()->PushScene(std::move(sceneName), {PNConstants::SPLASH_LOADING_SCREEN},
                                                             std::move(data));
}

} // namespace

void InitializationManager::StartStep() {
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    StartRoutine(InitializeGame());
}

Routine InitializationManager::InitializeGame() {
    // An empty registry reference counts as not started, so the routine keeps waiting.
    co_await WaitUntil([this] { return registry && registry->ServicesStarted(); });
    co_await WaitForEndOfFrame();
    co_await LoadStaticScenes();
    // This waits for the attempt to end, not to succeed: any state but Connecting lets the game go
    // on.
    co_await WaitUntil([] { return !BackendIsConnecting(); });
    ServiceLocator::Get<PNAnalyticsManager>()->SetupGameAnalytics();
    EnterFirstScene();
}

Routine InitializationManager::LoadStaticScenes() {
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    // Every load is begun before the first wait, so the scenes load side by side and not one after
    // another.
    for (const char* name : PNConstants::STATIC_SCENES) loads.push_back(Scenes::Get().LoadAsync(name));
    while (!std::ranges::all_of(loads, &AsyncOperation::isDone)) co_await WaitForEndOfFrame();
}

void InitializationManager::EnterFirstScene() {
    if (!developmentScene.empty()) return DevelopmentScenes::Enter(developmentScene);
    const auto data = ServiceLocator::Get<DataManager>();
    const std::string levelID = ServiceLocator::Get<TutorialManager>()->GetNextMaplessLevel();
    if (levelID.empty()) {
        return PushBehindSplash(PNConstants::MAP_SCENE_NAME,
                                std::make_shared<MapSceneController::MapSceneData>(data->GetLastLoadedWorld()));
    }

    // The level's scene is pushed from the callback, because its world has to be loaded first. The
    // callback's copy of the shared pointer keeps the level's data alive until then.
    const std::string worldID = data->GetWorldIDForLevel(levelID);
    const auto level = std::make_shared<KitchenSceneController::KitchenSceneData>(worldID, levelID);
    data->LoadWorld(worldID, {this, [level] { PushBehindSplash(PNConstants::KITCHEN_SCENE_NAME, level); }});
}
