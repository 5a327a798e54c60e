/*
 * Turns pointer events into a pressed state and an action, and raises `OnLookChanged` when the
 * lock or the press really flips, not when a setter repeats the present value.
 */
#include "engine/ui/controls/selectable.h"

#include <utility>

#include "engine/ui/canvas_group.h"

void Selectable::SetInteractable(bool on) {
    if (std::exchange(interactable, on) == on) return;
    // Cleared directly and not through `SetPressed`, so that locking a held control raises
    // `OnLookChanged` once, not twice.
    pressed = false;
    OnLookChanged();
}

bool Selectable::CanBeTapped() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Selectable::HandlePointerDown(const PointerEvent&) {
    SetPressed(CanBeTapped());
}

void Selectable::HandlePointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::HandlePointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::HandlePointerClick(const PointerEvent&) {
    OnTapped();
    // Checked after `OnTapped`, so a listener that locks the control there keeps this same tap
    // from acting.
    if (CanBeTapped()) Activate();
}

void Selectable::DisableStep() {
    SetPressed(false);
}

void Selectable::SetPressed(bool down) {
    if (std::exchange(pressed, down) != down) OnLookChanged();
}
