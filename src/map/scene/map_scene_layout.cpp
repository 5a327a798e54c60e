/*
 * Builds the map scene's objects and wires them together: cameras, the place for the map, popup
 * openers, HUD and tutorials. Each step fills part of one Parts value, which goes to the
 * MapSceneController at the end. The order follows what each step needs: the HUD takes the
 * openers, the tutorials take the HUD's buttons, and the controller takes everything. The map
 * itself isn't built here, as the controller creates it for the world it loads.
 */
#include "app/audio/animator_event_audio.h"
#include "app/ui_kit/theme.h"
#include "engine/draw/camera.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "map/camera/map_camera_controller.h"
#include "map/camera/map_drag_listener.h"
#include "map/hud/saga_map_ui_layout.h"
#include "map/scene/map_scene_controller.h"
#include "map/scene/market_delivery_announcer.h"
#include "meta/daily_reward/daily_reward_popup.h"
#include "meta/market/market_item_reward_popup.h"
#include "meta/market/market_store_popup.h"
#include "tutorials/map_tutorial_controller.h"

using namespace Corvane;

namespace {

/// Above the map, below the popups.
constexpr int UI_CAMERA_DEPTH = 5;
/// Half of the usual pace, so that the eye can follow along the road.
constexpr float SCROLL_SPEED = 20;

/// It rides with the camera and fills any window, behind everything else that can be hit.
Ref<MapDragListener> BuildDragSurface(Ref<SceneObject> camera) {
    // As a child of the camera it needs no code to follow it, however far the map is scrolled.
    const Ref<SceneObject> surface = camera->AddChild("DragSurface");
    surface->AddComponent<Collider2D>(Vec2(200), Vec2(0), -1);
    return surface->AddComponent<MapDragListener>();
}

} // namespace

void BuildMapScene() {
    const auto root = SceneObject::Create("Map");
    root->AddComponent<AnimatorEventAudio>();
    MapSceneController::Parts parts;

    const auto rig = root->AddChild("Main Camera");
    const auto camera = rig->AddComponent<Camera>(Camera::Settings{.isMain = true, .background = kit::SKY});
    parts.mapCamera =
        rig->AddComponent<MapCameraController>(camera, MapCameraTuning{.animationScrollSpeed = SCROLL_SPEED});
    parts.mapDragListener = BuildDragSurface(rig);
    // Stays for the whole life of the scene, while the maps under it come and go with each switch
    // of worlds.
    parts.mapControllerParent = root->AddChild("World");

    const auto openers = root->AddChild("Openers");
    parts.marketController = openers->AddChild("Market")->AddComponent<PopupController>(MarketStorePopupTemplate());
    // One opener serves the HUD, the deliveries, the tutorials and the scene controller, so all of
    // them deal with the same daily reward popup.
    parts.dailyRewardController =
        openers->AddChild("DailyReward")->AddComponent<PopupController>(DailyRewardPopupTemplate());
    const auto delivery = openers->AddChild("Delivery");
    // The announcer has an opener of its own for the item reward and is also handed the daily
    // reward's.
    parts.marketDeliveries = delivery->AddComponent<MarketDeliveryAnnouncer>(
        delivery->AddComponent<PopupController>(MarketItemRewardPopupTemplate()), parts.dailyRewardController);

    const auto uiCamera = root->AddChild("UICamera")->AddComponent<Camera>(Camera::Settings{.depth = UI_CAMERA_DEPTH});
    const auto canvas = root->AddChild("HUD");
    // Drawn through its own camera, the HUD stays put while the main camera travels over the map.
    canvas->AddComponent<Canvas>(CanvasMode::Camera, 0, uiCamera);
    const SagaMapUI hud = BuildSagaMapUI(canvas, parts.marketController, parts.dailyRewardController);
    parts.sagaMapUIController = hud.controller;
    parts.replayLevelButton = hud.replayButtonController;
    parts.eventButtonController = hud.eventButtonController;
    parts.tutorialController =
        BuildMapTutorials(root->AddChild("Tutorials"), {.dailyRewardController = parts.dailyRewardController,
                                                        .marketButton = hud.marketButton,
                                                        .candyButton = hud.candyButton,
                                                        .tasksButton = hud.tasksButton});

    // The parts must be complete by now, because the controller keeps its own copy: a field set
    // after this line would not reach it.
    const auto scene = root->AddComponent<MapSceneController>(parts);
    // These buttons belong to the HUD, which outlasts a switch of worlds, so connecting them once
    // is enough. The map's own world button is connected in SetupMapSceneComponents instead, anew
    // for each map, and leads to the same handler as the HUD's.
    hud.replayButton->OnClick.Add(scene, &MapSceneController::HandleReplayLevelSelected);
    hud.worldsButton->OnClick.Add(scene, &MapSceneController::HandleWorldSelectButton);
    hud.gemsButton->OnClick.Add(scene, &MapSceneController::HandleGemHUDSelected);
}
