/*
 * Decides which set a drawable is sorted in, and which camera and order it has. While it is
 * enabled, `home` points to the set it has joined: the members of the nearest active sorting
 * group, or the stage's ungrouped drawables. Enabling, disabling and a change of parent keep that
 * up to date through `Join` and `Leave`. Questions about the camera and the overall order are
 * answered by the outermost group.
 */
#include "engine/draw/drawable.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/draw/camera.h"
#include "engine/draw/sorting_group.h"
#include "engine/draw/stage.h"

Drawable::Drawable() : stage(Engine::Local<Stage>()), serial(stage.NextSerial()) {}

Ref<Camera> Drawable::GetCamera() const {
    return Outermost().OwnCamera();
}

void Drawable::SetCamera(Ref<Camera> newCamera) {
    camera = std::move(newCamera);
    // Kept apart from the reference, so that if the reference later turns empty the drawable has
    // no camera, and does not fall back to the main one.
    hasOwnCamera = static_cast<bool>(camera);
}

Camera* Drawable::OwnCamera() const {
    if (overlay) return nullptr;
    return hasOwnCamera ? camera.Get() : stage.MainCamera();
}

DrawOrder Drawable::OwnOrder() const {
    if (group) return {0, sortingOrder, serial};
    const Camera* own = OwnCamera();
    // Without a camera, as for an overlay, the greatest depth puts it after everything that has
    // one.
    return {own ? own->Depth() : std::numeric_limits<int>::max(), sortingOrder, serial};
}

DrawOrder Drawable::GetDrawOrder() const {
    return Outermost().OwnOrder();
}

const Drawable& Drawable::Outermost() const {
    return group ? group->Outermost() : *this;
}

void Drawable::EnableStep() {
    Join();
}

void Drawable::DisableStep() {
    Leave();
}

void Drawable::ParentChangedStep() {
    if (home) Join();
}

void Drawable::Join() {
    // Prevents a second entry in a set, and clears `group`, without which the search below would
    // not run.
    Leave();
    for (const SceneObject* object = &Object(); object && !group; object = object->Parent()) {
        SortingGroup* found = object->GetComponent<SortingGroup>().Get();
        if (found && found != this && found->IsActiveAndEnabled()) group = found;
    }
    home = group ? &group->members : &stage.Ungrouped();
    home->Add(*this);
}

void Drawable::Leave() {
    if (home) home->Remove(*this);
    home = nullptr;
    group = nullptr;
}
