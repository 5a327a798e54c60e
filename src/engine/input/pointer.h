#pragma once

#include "engine/scene/component.h"

/// Where a mouse or a finger is. Only the mouse's main button counts.
struct PointerEvent {
    /// In screen pixels, with y up.
    Vec2 position{0};
    /// The same point through the camera of the canvas or collider that was pressed, as that camera stands now.
    Vec2 worldPosition{0};
};

/// Mix into a component to take taps. A press goes to the handlers of the nearest object that has any, from the
/// rectangle or collider that was hit upwards.
class TapHandler {
public:
    /// Whether a tap would do anything now. This only informs tools; the callbacks come regardless.
    virtual bool CanBeTapped() const { return true; }

    virtual void HandlePointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: released anywhere, or turned into a drag.
    virtual void HandlePointerUp(const PointerEvent& /*event*/) {}
    /// The pointer has left the object while held.
    virtual void HandlePointerExit(const PointerEvent& /*event*/) {}
    /// After `HandlePointerUp`, when it was released over the same object and nothing was dragged.
    virtual void HandlePointerClick(const PointerEvent& /*event*/) {}

protected:
    ~TapHandler() = default;
};

/// Mix into a component to take drags and the wheel. These too go to the nearest object that has a handler, so a
/// drag that starts on a button reaches the list around it.
class DragHandler {
public:
    /// The pointer has gone down.
    virtual void HandlePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void HandleBeginDrag(const PointerEvent& /*event*/) {}
    virtual void HandleDrag(const PointerEvent& /*event*/) {}
    virtual void HandleEndDrag(const PointerEvent& /*event*/) {}
    /// Positive is away from the player: up, or to the left.
    virtual void HandleWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// Whether the object has an enabled component of that kind.
template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The nearest object with such a handler, from `object` upwards.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* object) {
    while (object && !HasHandler<Handler>(*object)) object = object->Parent();
    return object;
}
