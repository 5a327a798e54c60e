#pragma once

#include "engine/scene/component.h"

class Camera;

/// A box in the world that the pointer can hit while the component is enabled. Every canvas comes before every
/// collider; where colliders overlap, the highest priority wins, and then the smallest.
class Collider2D : public Component {
public:
    /// In the object's own space, so in world units.
    explicit Collider2D(Vec2 size, Vec2 offset = Vec2(0), int priority = 0);

    /// The collider under a screen point, if any.
    static Ref<Collider2D> At(Vec2 screen);

    const Rect& Box() const { return box; }
    void SetBox(const Rect& newBox) { box = newBox; }
    /// The upright box round it, in the world.
    Rect Bounds() const { return Object().LocalToWorld().Apply(box); }
    void SetPriority(int newPriority) { priority = newPriority; }

    /// The camera it is seen through: the one that was set, or else the main one.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> newCamera) { camera = newCamera; }

    void CreateStep() override;

private:
    bool IsUnder(Vec2 screen) const;

    Rect box;
    int priority;
    Ref<Camera> camera;
};
