/*
 * Builds the world first, then a second camera and a canvas bound to it, which carries both
 * panels.
 */
#include "showcase/showcase.h"

#include "engine/assets/assets.h"
#include "engine/draw/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

void showcase::Build() {
    Assets::SupplyText();
    BuildWorld();
    const auto camera = SceneObject::Create("PanelCamera")->AddComponent<Camera>(Camera::Settings{.depth = 1});
    // Stands well away from the world's objects, which lie around the origin.
    camera->Object().SetPosition({100, 100});
    BuildObject("Panels", {}, [&](Ref<SceneObject> canvas) {
        canvas->AddComponent<Canvas>(CanvasMode::Camera, 0, camera);
        BuildTextPanel(*canvas);
        BuildControlPanel(*canvas);
    });
}
