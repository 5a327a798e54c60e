#pragma once

#include <compare>
#include <cstdint>

#include "engine/scene/component.h"

class Camera;
class DrawList;
class DrawableSet;
class SortingGroup;
class Stage;

/// A drawable's place in the picture: a greater one is drawn later, on top.
struct DrawOrder {
    int cameraDepth = 0;
    int sortingOrder = 0;
    /// Among equals, what was created later is on top.
    uint64_t serial = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// A component that shows something while it is enabled: a sprite, a canvas, a skeleton, particles. Under a
/// `SortingGroup` it is sorted only against the group's other members, and the group's camera draws it.
class Drawable : public Component {
public:
    Drawable();

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// The camera that draws this: the one that was set, or else the main one. None for an overlay.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    /// An overlay is drawn after every camera, and its world coordinates are screen pixels.
    bool IsOverlay() const { return overlay; }
    void SetOverlay(bool isOverlay) { overlay = isOverlay; }

    /// Where this stands among its neighbours: the members of its group, or else all that is in none.
    DrawOrder OwnOrder() const;
    /// Where this, or the outermost group round it, stands among everything drawn.
    DrawOrder GetDrawOrder() const;

    /// Must not create, destroy, enable or disable anything.
    virtual void Draw(DrawList& list) = 0;

    /// A subclass that overrides one of these calls it too.
    void EnableStep() override;
    void DisableStep() override;
    void ParentChangedStep() override;

private:
    friend class SortingGroup;
    friend class Stage;

    void Join();
    void Leave();
    const Drawable& Outermost() const;
    Camera* OwnCamera() const;

    int sortingOrder = 0;
    bool overlay = false;
    bool hasOwnCamera = false;
    Ref<Camera> camera;
    Stage& stage;
    uint64_t serial;
    DrawableSet* home = nullptr;
    SortingGroup* group = nullptr;
};
