/*
 * Attaches an object to a parent and then places it; the component version does the same to the
 * object that owns the component.
 */
#include "framework/core/scene_object_utility.h"

namespace Corvane::inline Core::SceneObjectUtility {

void SetParent(Ref<SceneObject> child, Ref<SceneObject> parent, const Placement& placement) {
    // The parent comes first, because the local position and scale are relative to it.
    child->SetParent(parent);
    child->SetLocalPosition(placement.localPosition);
    child->SetRotation(placement.rotation);
    child->SetLocalScale(placement.localScale);
}

void SetParent(Ref<Component> child, Ref<SceneObject> parent, const Placement& placement) {
    SetParent(Ref<SceneObject>(child->Object()), parent, placement);
}

} // namespace Corvane::inline Core::SceneObjectUtility
