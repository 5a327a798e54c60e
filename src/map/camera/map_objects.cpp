/*
 * Turns the taps of map objects on and off, through a canvas group's two flags or a collider's
 * enabled state.
 */
#include "map/camera/map_objects.h"

#include "engine/input/collider.h"
#include "engine/ui/canvas_group.h"

bool CanvasGroupMapObject::Interactable() const {
    // A group with only one of the flags on counts as off.
    return mapObjectCanvasGroup->IsInteractable() && mapObjectCanvasGroup->BlocksRaycasts();
}

void CanvasGroupMapObject::SetInteractable(bool on) {
    mapObjectCanvasGroup->SetInteractable(on);
    mapObjectCanvasGroup->SetBlocksRaycasts(on);
}

bool PhysicsMapObject::Interactable() const {
    return touchCollider->IsEnabled();
}

void PhysicsMapObject::SetInteractable(bool on) {
    touchCollider->SetEnabled(on);
}
