/*
 * Prepares texts and platform screens, registers a builder for each scene name, and loads the
 * start-up scene.
 */
#include "app/game.h"

#include "app/pn_constants.h"
#include "app/startup/startup_scenes.h"
#include "debug/scenes/development_scenes.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/scene/map_scene_controller.h"
#include "services/screens/platform_screens.h"

namespace {

constexpr auto STARTUP_SCENE_NAME = "Startup";

} // namespace

void StartGame(std::string developmentScene) {
    Assets::SupplyText();
    InstallPlatformScreens();

    Scenes& scenes = Scenes::Get();
    // The name is captured by copy, so the builder does not depend on this function's argument
    // staying alive.
    scenes.Register(STARTUP_SCENE_NAME, [developmentScene] { BuildStartupScene(developmentScene); });
    scenes.Register(PNConstants::STATIC_SCENES[0], BuildStaticScene);
    scenes.Register(PNConstants::MAP_SCENE_NAME, BuildMapScene);
    scenes.Register(PNConstants::KITCHEN_SCENE_NAME, BuildKitchenScene);
    DevelopmentScenes::Register();
    // Comes last, so that every scene is registered before the first one is loaded.
    scenes.Load(STARTUP_SCENE_NAME);
}
