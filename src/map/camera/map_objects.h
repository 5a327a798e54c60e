#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Collider2D;

/// Something on the map that takes no taps while the map is being dragged.
class AbstractInteractableMapObject : public Component {
public:
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool on) = 0;
};

/// An interactable map object on a canvas.
class CanvasGroupMapObject : public AbstractInteractableMapObject {
public:
    explicit CanvasGroupMapObject(Ref<CanvasGroup> group) : mapObjectCanvasGroup(std::move(group)) {}

    bool Interactable() const override;
    void SetInteractable(bool on) override;

private:
    Ref<CanvasGroup> mapObjectCanvasGroup;
};

/// An interactable map object in the scenery.
class PhysicsMapObject : public AbstractInteractableMapObject {
public:
    explicit PhysicsMapObject(Ref<Collider2D> touchCollider) : touchCollider(std::move(touchCollider)) {}

    bool Interactable() const override;
    void SetInteractable(bool on) override;

private:
    Ref<Collider2D> touchCollider;
};

/// A piece of scenery that answers a tap.
class TappableMapObject : public Component, public TapHandler {
public:
    void HandlePointerClick(const PointerEvent& /*event*/) override { onClick(); }

    Event<> onClick;
};
