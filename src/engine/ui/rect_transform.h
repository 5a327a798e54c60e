#pragma once

#include "engine/scene/component.h"

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

/// Gives an object a rectangle on a canvas, in canvas pixels with y up. The anchors are two points of the parent's
/// rectangle, from (0, 0), bottom left, to (1, 1); the size is the span between them plus the size delta, and the
/// object's position is the rectangle's pivot. It is always up to date, and follows the parent when that is resized.
/// A new one is 100 by 100, in the middle of its parent.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// These two keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return Object().LocalPosition() - anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition(anchorPoint + position); }

    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 newSize);
    /// Places the corners: the lowest from the lower anchor, the highest from the upper one.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers a rectangle of the parent's own space.
    void SetRectInParent(const Rect& rect);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    Rect WorldRect() const { return Object().LocalToWorld().Apply(LocalRect()); }

    /// None when the parent object has no rectangle, which then counts as a point.
    RectTransform* ParentRect() const;

    void AttachStep() override;
    void EnableStep() override;
    void DisableStep() override;
    void MovedInTreeStep() override;

private:
    // What the canvas needs of each object in every frame registers here, to spare it a search.
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class RectMask;

    Rect ParentArea() const;
    void Resolve();
    void AnnounceNewSize();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    Vec2 anchorPoint{0};
    Ref<RectTransform> lastParent;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    Ref<RectMask> mask;
};

/// A component that needs a rectangle on its object, and adds one if there is none.
class UiComponent : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }

    /// A subclass that overrides this calls it first.
    void AttachStep() override { RectTransform::Of(Object()); }
    /// The rectangle has a new size or pivot. Also comes while the object is off or still being built.
    virtual void RectChangedStep() {}
};
