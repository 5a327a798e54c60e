#include "debug/scenes/development_panel.h"

#include "debug/debug_widget.h"
#include "engine/scene/scenes.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/scene/map_scene_controller.h"

using namespace Corvane;

void DevelopmentPanel::StartStep() {
    StartRoutine(SetUpWhenEntered());
}

Routine DevelopmentPanel::SetUpWhenEntered() {
    // The map knows its world, and the kitchen its level, once the loading screen has gone.
    co_await WaitUntil([] { return !ServiceLocator::Get<NavigationSceneManager>()->IsLoadingScene(); });
    const auto map = Scenes::Get().FindComponent<MapSceneController>();
    const auto kitchen = Scenes::Get().FindComponent<KitchenSceneController>();
    for (const auto& widget : Object().GetComponentsInChildren<DebugWidget>(Inactive::Include)) {
        widget->Setup(map, kitchen);
    }
}
