/*
 * Composes a frame from the sorted drawables, changing the list's view only where the camera
 * differs from the one before. It also keeps the switched-on cameras in the order they were added,
 * and picks the main one afresh after each change.
 */
#include "engine/draw/stage.h"

#include "engine/core/engine.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"

void Stage::Compose(DrawList& list) {
    OnComposing();
    list.Begin(Screen::Width(), Screen::Height(), Background());
    const Camera* viewing = nullptr;
    for (const DrawableSet::Entry& entry : ungrouped.Sorted()) {
        Drawable& drawable = *entry.drawable;
        const Camera* camera = drawable.OwnCamera();
        // A drawable with a camera needs that camera to be on; one without is drawn only as an
        // overlay.
        if (camera ? !camera->IsActiveAndEnabled() : !drawable.IsOverlay()) continue;
        if (camera != viewing) list.SetView(camera ? camera->WorldToScreen() : Affine{});
        viewing = camera;
        Engine::Guard([&] { drawable.Draw(list); }, [&] { return drawable.Describe(); });
    }
}

Colour Stage::Background() const {
    const Camera* deepest = nullptr;
    for (const Camera* camera : cameras) {
        // Lowest depth wins, and on a tie the later camera: depths 0, -1, -1 give the third.
        if (camera->Background() && (!deepest || camera->Depth() <= deepest->Depth())) deepest = camera;
    }
    return deepest ? *deepest->Background() : Colour::Black();
}

void Stage::AddCamera(Camera& camera) {
    cameras.push_back(&camera);
    ChooseMainCamera();
}

void Stage::RemoveCamera(Camera& camera) {
    std::erase(cameras, &camera);
    ChooseMainCamera();
}

void Stage::ChooseMainCamera() {
    mainCamera = nullptr;
    for (Camera* camera : cameras) {
        // No break here, so of several main cameras the one added last is chosen.
        if (camera->IsMain()) mainCamera = camera;
    }
}
