/*
 * Builds in code the two scenes that the game starts with. The start-up scene gets a camera, the
 * splash backdrop drawn through it, the service registry and the controller that waits for that
 * registry. The static scene gets the spinner and the confetti, each on an overlay canvas with its
 * own sorting order, and the debug menu.
 */
#include "app/startup/startup_scenes.h"

#include "app/audio/audio_manager.h"
#include "app/loading/loading_screen_templates.h"
#include "app/overlay_order.h"
#include "app/startup/initialization_manager.h"
#include "app/startup/pn_service_locator.h"
#include "app/ui_kit/kit.h"
#include "debug/debug_menu_controller.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "framework/animation/rotate_2d.h"
#include "framework/effects/particle_effects.h"
#include "framework/widgets/spinner.h"

namespace {

// An overlay is given no camera, unlike the backdrop's canvas, so it does not depend on the scene
// loaded beside it.
Ref<SceneObject> CreateOverlay(std::string name, int sortingOrder) {
    const auto object = SceneObject::Create(std::move(name));
    object->AddComponent<Canvas>(CanvasMode::Overlay, sortingOrder);
    return object;
}

void BuildSpinner() {
    const auto canvas = CreateOverlay("Spinner", OverlayOrder::SPINNER);
    const auto busy = kit::Backdrop(canvas, "Busy");
    kit::Picture(busy, "Wheel", "atlas_ui/Spinner")
        .CentredAt(kit::CENTRE)
        .Object()
        .AddComponent<Corvane::Rotate2D>(-300.0f, true);
    // The component sits on the canvas and is handed the backdrop below it, so the busy view can
    // be hidden without disabling the component.
    canvas->AddComponent<Spinner>(busy.Object());
}

void BuildConfettiCannons() {
    const auto canvas = CreateOverlay("Confetti Cannons", OverlayOrder::CONFETTI);
    // The return type is written out so that `std::vector` below deduces `Ref<ParticleSystem>` and
    // not the kit's own type.
    const auto addGun = [&](Vec2 corner, ParticleSettings::Range direction) -> Ref<ParticleSystem> {
        const auto gun = kit::Confetti(canvas).CentredAt(corner);
        gun->Settings().direction = direction;
        gun->Settings().speed = {900, 3000};
        return gun;
    };
    // The two directions mirror each other: 180 - 80 = 100 and 180 - 35 = 145. A change to one
    // corner's range needs the matching change to the other to keep the pair symmetrical.
    const auto cannons = canvas->AddComponent<ConfettiCannonController>(
        std::vector{addGun(kit::BOTTOM_LEFT, {35, 80}), addGun(kit::BOTTOM_RIGHT, {100, 145})});
    cannons->OnShot.Add(cannons, [] { PlaySFX("sfx/confetti"); });
}

} // namespace

void BuildStartupScene(std::string developmentScene) {
    const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>(Camera::Settings{.isMain = true});
    const auto backdrop = SceneObject::Create("Backdrop");
    backdrop->AddComponent<Canvas>(CanvasMode::Camera, 0, camera);
    BuildSplashBackdrop(backdrop);

    const auto registry = SceneObject::Create("Services")->AddComponent<PNServiceLocator>();
    SceneObject::Create("InitializationManager")
        ->AddComponent<InitializationManager>(registry, std::move(developmentScene));
}

void BuildStaticScene() {
    BuildSpinner();
    BuildConfettiCannons();
    BuildDebugMenu();
}
