/*
 * Fits a canvas to the screen and walks its object tree for drawing and for finding what lies
 * under the pointer. Both walks use the same test of what is shown, but run in opposite orders:
 * drawing goes parent first and first child first, while hit testing goes last child first and
 * parent last, so that what was painted on top is found first. Groups, graphics and masks are
 * reached through the object's `RectTransform`, where they register themselves.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace {

// The component, or null if it is gone or switched off, so that callers need a single test.
template <class T>
T* IfEnabled(const Ref<T>& component) {
    T* target = component.Get();
    return target && target->IsActiveAndEnabled() ? target : nullptr;
}

// A placement squashed to nothing has no inverse, so it covers no point.
bool Covers(const RectTransform& rect, Vec2 world) {
    const Affine& placement = rect.Object().LocalToWorld();
    return placement.Determinant() != 0 && rect.LocalRect().Contains(placement.Inverse().Apply(world));
}

} // namespace

Canvas::Canvas(CanvasMode mode, int sortingOrder, Ref<Camera> camera) : mode(mode) {
    SetOverlay(mode == CanvasMode::Overlay);
    SetSortingOrder(sortingOrder);
    if (camera) SetCamera(camera);
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases;
    for (const auto& canvas : UiSystem::Get().Canvases()) {
        // An overlay needs no camera; the other modes are left out while theirs is missing or
        // disabled.
        if (IfEnabled(canvas) && (canvas->IsOverlay() || IfEnabled(canvas->GetCamera()))) canvases.push_back(&*canvas);
    }
    std::ranges::sort(canvases, std::greater(), &Canvas::GetDrawOrder);
    return canvases;
}

Vec2 Canvas::ScreenToWorldPoint(Vec2 screen) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vec2 Canvas::WorldToScreenPoint(Vec2 world) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Ref<SceneObject> Canvas::HitTest(Vec2 screen) const {
    return HitTree(Object(), ScreenToWorldPoint(screen));
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World) return;
    const Vec2 size = Screen::Size() / Screen::ArtScale();
    GetRectTransform().SetSize(size);

    const Ref<Camera> camera = GetCamera();
    const Rect view = camera ? camera->WorldRect() : Rect{Vec2(0), Screen::Size()};
    const SceneObject* parent = Object().Parent();
    // The scale makes the canvas as high as the view. An overlay 1080 high on a screen 2160 high
    // gets 2; below a parent already scaled by 2 it gets 1, as the parent's scale is divided out.
    Object().SetLocalScale(Vec2(view.Height() / size.y) / (parent ? parent->WorldScale() : Vec2(1)));
    Object().SetPosition(camera ? camera->WorldToScreen().Inverse().Apply(Screen::Size() / 2.0f) : view.Centre());
}

void Canvas::Draw(DrawList& list) {
    const SceneObject* parent = Object().Parent();
    // The walk multiplies in this object's own alpha, so it starts from the parent's.
    DrawTree(Object(), parent ? parent->WorldAlpha() : 1, list);
}

void Canvas::AttachStep() {
    GetRectTransform().canvas = this;
    UiSystem::Get().AddCanvas(*this);
    const SceneObject* parent = Object().Parent();
    const bool nested = parent && parent->GetComponentInParent<Canvas>();
    // A canvas within another already inherits its scale, and shrinking it again would make it
    // tiny.
    if (mode == CanvasMode::World && !nested) Object().SetLocalScale(Vec2(1 / PIXELS_PER_UNIT));
    FitToScreen();
}

void Canvas::EnableStep() {
    Drawable::EnableStep();
    FitToScreen();
}

bool Canvas::Shows(const SceneObject& object) const {
    if (!object.IsActiveSelf() || object.LocalAlpha() <= 0) return false;
    const RectTransform* rect = object.FindRectTransform();
    if (!rect) return true;
    const CanvasGroup* group = IfEnabled(rect->group);
    // The root of a nested canvas belongs to that canvas, so the outer walk stops there and
    // nothing is drawn or hit twice.
    return (!rect->canvas || rect->canvas == this) && (!group || group->Alpha() > 0);
}

void Canvas::DrawTree(const SceneObject& object, float alpha, DrawList& list) const {
    if (!Shows(object)) return;
    alpha *= object.LocalAlpha();
    const RectTransform* rect = object.FindRectTransform();
    if (rect) {
        if (const CanvasGroup* group = IfEnabled(rect->group)) alpha *= group->Alpha();
        if (Graphic* graphic = IfEnabled(rect->graphic)) graphic->Draw(list, Colour::White().WithAlpha(alpha));
    }
    // Whether it clips is settled once, so that each push has its pop after the children.
    const bool clips = rect && IfEnabled(rect->mask);
    if (clips) list.PushClip(rect->LocalRect(), object.LocalToWorld());
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), alpha, list);
    if (clips) list.PopClip();
}

SceneObject* Canvas::HitTree(SceneObject& object, Vec2 world) const {
    if (!Shows(object)) return nullptr;
    const RectTransform* rect = object.FindRectTransform();
    const bool inside = rect && Covers(*rect, world);
    if (rect) {
        const CanvasGroup* group = IfEnabled(rect->group);
        // These two cases end the search for the whole branch. Without a mask, children that stick
        // out of their parent can still be hit.
        if ((group && !group->BlocksRaycasts()) || (!inside && IfEnabled(rect->mask))) return nullptr;
    }
    for (int i = object.ChildCount(); i-- > 0;) {
        if (SceneObject* hit = HitTree(object.Child(i), world)) return hit;
    }
    if (!inside) return nullptr;
    // `inside` is true only when there is a rectangle, so `rect` is not null from here on.
    const Graphic* graphic = IfEnabled(rect->graphic);
    const auto* filter = dynamic_cast<const RaycastFilter*>(graphic);
    const bool solid = graphic && graphic->IsRaycastTarget() && (!filter || filter->StopsPointerAt(world));
    // A handler alone is enough, so an object without a graphic can still take taps or drags.
    return solid || HasHandler<TapHandler>(object) || HasHandler<DragHandler>(object) ? &object : nullptr;
}
