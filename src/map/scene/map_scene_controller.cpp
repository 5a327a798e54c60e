/*
 * Drives the map scene from its creation to its closing, and replaces the map in place when the
 * player travels to another world. An arrival runs in a fixed order: load the world if needed,
 * build the map, play what was reached, start the music, show unlocks, run tutorials, then make
 * the offers. A switch of worlds reuses the loading and setup steps behind a loading screen. The
 * long steps are routines that give way to other code between waits, so the flags isReaching,
 * isSwitchingWorld and isLeavingForLevel keep them from running into each other.
 */
#include "map/scene/map_scene_controller.h"

#include "app/audio/audio_manager.h"
#include "app/loading/truck_loading_screen.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/popups/tooltip.h"
#include "content/rules/level_report.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/scene/routine_signal.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "framework/popups/popup_manager.h"
#include "map/camera/map_camera_controller.h"
#include "map/events/world_event_displays.h"
#include "map/hud/saga_map_ui_controller.h"
#include "map/path/gate_controllers.h"
#include "map/path/map_controller.h"
#include "map/path/map_layout.h"
#include "map/replays/replay_button_controller.h"
#include "map/scene/market_delivery_announcer.h"
#include "progression/data_manager.h"
#include "tutorials/map_tutorial_controller.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

namespace {

DataManager& Data() {
    return *ServiceLocator::Get<DataManager>();
}

// Being available is not enough: both tutorial flags must be complete as well, so a new player
// isn't shown the reward ahead of its lesson.
bool IsDailyRewardDue() {
    const auto tutorials = ServiceLocator::Get<TutorialManager>();
    return Data().IsDailyRewardAvaliable() && tutorials->IsTutorialFlagComplete("DailyRewardEnabled") &&
           tutorials->IsTutorialFlagComplete("DailyRewardTutorial");
}

} // namespace

void MapSceneController::OnSceneCreate(std::shared_ptr<SceneData> entry) {
    // The entry is moved into the base class, so from here on the data is read through sceneData.
    SceneController::OnSceneCreate(std::move(entry));
    mapData = sceneData->GetSceneData<MapSceneData>();
    parts.mapCamera->InitializeCameraController(parts.mapDragListener);
}

Routine MapSceneController::OnSceneWillEnable() {
    isLeavingForLevel = false;
    // After a level the current world is used as it stands. Any other arrival loads the one named
    // in mapData first, because the setup reads CurrentWorld().
    if (!mapData->CameFromLevel()) co_await LoadWorld();
    co_await SetupMapSceneComponents();
    // Starting at the item just reached puts it in view when OnSceneEnable plays its animations.
    if (unlockedItem) {
        parts.mapCamera->SetToPosition(unlockedItem->Object().Position());
    } else {
        map->FocusOnMostRecentNode();
    }
    co_await WaitForEndOfFrame();
}

Routine MapSceneController::LoadWorld() {
    // LoadWorld reports through a callback; the signal turns that into something a routine can
    // wait for.
    RoutineSignal loaded;
    Data().LoadWorld(mapData->mapWorldID, loaded.Raiser());
    co_await loaded.Raised();
}

Routine MapSceneController::SetupMapSceneComponents() {
    const auto world = Data().CurrentWorld();
    parts.eventButtonController->SetupEventButton(*world);
    parts.replayLevelButton->InitializeReplayButton();

    map = MapTemplate(world).Instantiate(parts.mapControllerParent);
    map->WorldSelect()->OnClick.Add(this, &MapSceneController::HandleWorldSelectButton);
    map->OnNodeSelected.Add(this, &MapSceneController::HandleNodeSelected);
    // Initialize also tells what was reached since the last visit. The result is empty if there is
    // nothing to show, and both the camera's starting place and the reach sequence depend on it.
    unlockedItem = map->Initialize(parts.mapCamera);
    AddPathTutorials(*map);
    parts.sagaMapUIController->Initialize(this);
    co_await WaitForEndOfFrame();
}

Routine MapSceneController::OnSceneEnable() {
    // These two subscriptions are made on each enabling and removed in OnSceneDisabled; keep the
    // pairs together, or a press would be handled more than once.
    parts.sagaMapUIController->OnQuickPlayButtonSelected.Add(this, &MapSceneController::HandleQuickPlayButtonSelected);
    parts.eventButtonController->OnEventWorldSelected.Add(this, &MapSceneController::LoadNewWorld);

    if (unlockedItem) co_await PlayReachSequence();
    FadeMusicIn();
    co_await Data().ShowAllWorldUnlocks();
    // A tutorial takes every tap but those on what it points at, so a popup or a tooltip that the player opened
    // meanwhile could not be closed under it.
    co_await WaitUntil([] {
        const auto popups = ServiceLocator::Get<PopupManager>();
        return !popups->HasOpenPopup() && popups->ToolTip()->State() == Tooltip::TooltipState::Closed;
    });

    // The camera is held until the tutorials end, so that the player can't drag away what they
    // point at. The callback is the only place here that frees it again.
    parts.mapCamera->allowInteraction = false;
    const Action whenTaught(this, [this] {
        HandleMapTutorialsComplete();
        parts.mapCamera->allowInteraction = true;
    });
    parts.tutorialController->PlayAllValidTutorials(whenTaught);
}

Routine MapSceneController::PlayReachSequence() {
    // While this is set LoadNewWorld refuses to travel, since a switch would destroy the map whose
    // items are being animated.
    isReaching = true;
    const auto gate = unlockedItem.As<AbstractGateController>();
    if (gate) Data().SetPlayerFlag(PNConstants::ENABLE_RATING_FLAG);

    map->SetAllowInteraction(false);
    co_await Reach(unlockedItem);
    // A gate also reveals what lies behind it: the gate plays, the camera scrolls on, then the
    // next item plays. An item that is no gate plays alone.
    if (gate && gate->Next()) {
        co_await ScrollTo(gate->Next());
        co_await Reach(gate->Next());
    }
    map->SetAllowInteraction(true);
    isReaching = false;
}

Routine MapSceneController::Reach(Ref<MapPathItem> item) {
    RoutineSignal played;
    item->PlayReachAnimations(parts.mapCamera, played.Raiser());
    co_await played.Raised();
}

Routine MapSceneController::ScrollTo(Ref<MapPathItem> item) {
    const WaitUntil cameraIsFree([this] { return !parts.mapCamera->IsScrolling(); });
    // The first wait lets a scroll already under way finish, the second holds the caller until
    // this one has arrived.
    co_await cameraIsFree;
    parts.mapCamera->MoveToPosition(item->Object().Position(), false);
    co_await cameraIsFree;
}

void MapSceneController::HandleMapTutorialsComplete() {
    // The last tutorial has sent the player into a level: what follows the tutorials waits for the next visit.
    if (isLeavingForLevel) return;
    const auto& event = Data().ActiveWorldEvent();
    // The conditions are read now, though the offers may wait long for a popup to close.
    // CameFromLevel() guards the report, which is null when no level was played. The handle is
    // kept so that OnSceneDisabled can stop the wait.
    afterTutorials = StartRoutine(OfferOnceAlone({
        .eventIntro = event && !WorldEventButtonController::HasPlayedIntro(*event),
        .rating = mapData->CameFromLevel() && mapData->lastFinishedLevel->CompleteState() == LevelCompleteState::Won,
        .dailyReward = IsDailyRewardDue(),
    }));
}

Routine MapSceneController::OfferOnceAlone(Offers offers) {
    // A lesson may end in a popup that the player is still reading, such as the daily tasks: the offers wait for it
    // rather than cover it.
    co_await WaitUntil([] { return !ServiceLocator::Get<PopupManager>()->HasOpenPopup(); });
    // The last to close may have been a level's start: the offers then wait for the next visit rather than lie over
    // the kitchen.
    if (isLeavingForLevel) co_return;
    if (offers.eventIntro) parts.eventButtonController->HandleEventButtonSelected();
    if (offers.rating) PNUtils::AskForRating({});
    // The daily reward takes the place of a needed offer, while the event intro and the rating
    // don't exclude anything. With an event intro and a reward both due, both are opened and
    // TryServingNeededOffer is skipped.
    if (offers.dailyReward) {
        parts.dailyRewardController->OpenPopup();
    } else {
        Ref<Popup> offer;
        Data().TryServingNeededOffer(offer);
    }
    // Deliveries are listened for only after the offers have been made, so none is announced ahead
    // of them.
    parts.marketDeliveries->StartListening();
}

void MapSceneController::OnSceneDisabled() {
    // Stopped first, as a routine still waiting for a popup to close would otherwise make its
    // offers on a map that is no longer shown.
    afterTutorials.Stop();
    FadeMusicOut();
    parts.eventButtonController->OnEventWorldSelected.RemoveAll(this);
    parts.sagaMapUIController->OnQuickPlayButtonSelected.RemoveAll(this);
    parts.marketDeliveries->StopListening();
}

void MapSceneController::FadeMusicIn() {
    // A switch of worlds can begin while the arrival is still waiting on a popup.
    if (!music.empty() || !Data().CurrentWorld()) return;
    // The name doubles as the sign that music is playing, so a second call does nothing. It also
    // lets FadeMusicOut name the right track without asking the current world.
    music = Data().CurrentWorld()->MapBGM();
    ServiceLocator::Get<AudioManager>()->MusicPlayer()->FadeIn(music, PNConstants::DEFAULT_MUSIC_FADE, true);
}

void MapSceneController::FadeMusicOut() {
    ServiceLocator::Get<AudioManager>()->MusicPlayer()->FadeOut(music, PNConstants::DEFAULT_MUSIC_FADE);
    music.clear();
}

LoadingScreenData MapSceneController::TruckScreen() const {
    return {PNConstants::PATTERN_LOADING_SCREEN,
            std::make_shared<TruckLoadingScreen::TruckLoadingScreenData>(mapData->mapWorldID, true)};
}

void MapSceneController::LoadNewWorld(const std::string& worldID, WorldLoadAction action) {
    // A second request during a switch is dropped, not queued.
    if (worldID == mapData->mapWorldID || isReaching || isSwitchingWorld) return;
    // Must be set before the switch starts: both the loading screen and LoadWorld take their
    // destination from here.
    mapData->mapWorldID = worldID;
    StartRoutine(SwitchWorld(action));
}

Routine MapSceneController::SwitchWorld(WorldLoadAction action) {
    using State = AbstractLoadingScreen::LoadingScreenState;
    isSwitchingWorld = true;
    const LoadingScreenData truck = TruckScreen();
    const auto screen = ServiceLocator::Get<NavigationSceneManager>()->GetLoadingScreen(truck.loadingScreenID);
    screen->Open(truck.setupData);
    // The old map may only be taken down once the screen has finished opening over it.
    co_await WaitUntil([screen] { return screen->State() != State::Opening; });
    // A popup that opened over the one that asked for the journey, such as a level's start, belongs to the old world.
    co_await ServiceLocator::Get<PopupManager>()->CloseAllPopups();

    FadeMusicOut();
    // The member is emptied before the object is destroyed, so Map() gives none rather than a map
    // that is going away.
    std::exchange(map, nullptr)->Object().Destroy();
    parts.sagaMapUIController->Cleanup();
    // Comes after the old map's destruction, which ends its use of its assets, and before the new
    // world loads, so that the two need not share memory.
    const auto release = Scenes::Get().ReleaseUnusedAssets();
    co_await WaitUntil([release] { return release->isDone; });

    co_await LoadWorld();
    co_await SetupMapSceneComponents();
    map->FocusOnMostRecentNode();
    screen->Close();
    co_await WaitUntil([screen] { return screen->State() != State::Closing; });
    FadeMusicIn();
    // Cleared before the action runs; otherwise LoadNewWorld would turn down any journey that the
    // action's handler asks for.
    isSwitchingWorld = false;

    switch (action) {
        case WorldLoadAction::None: break;
        case WorldLoadAction::OpenReplayLevels: HandleReplayLevelSelected(); break;
        case WorldLoadAction::LoadQuickPlayLevel: HandleQuickPlayButtonSelected(); break;
        default: Log::Error("No handler for world load action: {0}", static_cast<int>(action));
    }
}
