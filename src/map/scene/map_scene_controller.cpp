#include "map/scene/map_scene_controller.h"

#include "engine/draw/camera.h"
#include "progression/data_manager.h"

// TODO: the map itself.

Routine MapSceneController::OnSceneWillEnable() {
    const auto data = Corvane::ServiceLocator::Get<DataManager>();
    data->LoadWorld(sceneData->GetSceneData<MapSceneData>()->mapWorldID);
    co_await WaitUntil([data] { return data->CurrentWorld() != nullptr; });
}

void BuildMapScene() {
    const auto root = SceneObject::Create("Map");
    root->AddChild("Main Camera")
        ->AddComponent<Camera>(Camera::Settings{.isMain = true, .background = Colour::Hex(0x9fdcf0)});
    root->AddComponent<MapSceneController>();
}
