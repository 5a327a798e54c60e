/*
 * Turns anchors, pivot and size delta into a size and a position, and carries changes down the
 * tree. Setters store their value and call Resolve, which works from the parent's present
 * rectangle. When the size has changed, Resolve goes on to AnnounceNewSize, which resolves the
 * children, tells the object's UI components and marks the layout dirty.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/ui/layout/layout.h"

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* existing = object.rectTransform.Get();
    return existing ? *existing : *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    // Resolve announces only a new size, but a new pivot shifts LocalRect at the same size, so it
    // is announced here.
    if (std::exchange(pivot, newPivot) == newPivot) return;
    Resolve();
    AnnounceNewSize();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Resolve();
}

void RectTransform::SetSize(Vec2 newSize) {
    // With anchors 0 and 1 in a parent 300 wide, a width of 200 gives a delta of -100.
    SetSizeDelta(newSize - (anchorMax - anchorMin) * ParentArea().Size());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 give a delta of -20 and, with the pivot at 0.5, a position of 10 - 10
    // = 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetRectInParent(const Rect& rect) {
    SetSize(rect.Size());
    Object().SetLocalPosition(rect.min + size * pivot);
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->FindRectTransform() : nullptr;
}

void RectTransform::AttachStep() {
    if (Object().rectTransform) throw std::logic_error(Object().Path() + " has a rectangle already.");
    // Registered before anything is announced: a component that is told of the size may call Of,
    // which would otherwise add another rectangle.
    Object().rectTransform = this;
    MovedInTreeStep();
    AnnounceNewSize();
}

void RectTransform::EnableStep() {
    Layout::MarkDirty(*this);
}

void RectTransform::DisableStep() {
    const RectTransform* parent = ParentRect();
    if (parent && parent->Object().IsActiveInHierarchy()) Layout::MarkDirty(*this);
}

void RectTransform::MovedInTreeStep() {
    // ParentRect already gives the new parent here, so the former one is known only from
    // lastParent.
    if (const auto former = std::exchange(lastParent, ParentRect())) Layout::MarkDirty(*former);
    Resolve();
    Layout::MarkDirty(*this);
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{Vec2(0), Vec2(0)};
}

// In a parent reaching from -200 to 200, anchors 0.5 and 1 span 200; with the pivot at 0.5 the
// anchor point is -200 + 200 + 100 = 100, and a delta of -50 makes the size 150.
void RectTransform::Resolve() {
    const Rect area = ParentArea();
    const Vec2 span = (anchorMax - anchorMin) * area.Size();
    const Vec2 newAnchorPoint = area.min + anchorMin * area.Size() + span * pivot;
    if (newAnchorPoint != anchorPoint) {
        // Read before anchorPoint changes, because it is measured from it; the object then moves
        // along with its anchors.
        const Vec2 anchoredPosition = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        SetAnchoredPosition(anchoredPosition);
    }

    // A delta that is more negative than the span is long gives size 0, not a negative one.
    const Vec2 newSize = glm::max(span + sizeDelta, Vec2(0));
    // Rounding noise must not keep layouts rebuilding each other.
    if (glm::length(newSize - size) < 0.001f) return;
    size = newSize;
    AnnounceNewSize();
}

void RectTransform::AnnounceNewSize() {
    SceneObject& object = Object();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = object.Child(i).FindRectTransform()) child->Resolve();
    }
    // By index: a step may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* component = dynamic_cast<UiComponent*>(object.Components()[i].get())) component->RectChangedStep();
    }
    Layout::MarkDirty(*this);
}
