/*
 * Finds what lies under a point and, the other way round, a point that reaches a given object. At
 * asks the canvases from front to back and then the colliders, and TapTargetAt climbs from the hit
 * to the nearest object with an enabled tap handler. FindTapPoint tries sample points until
 * TapTargetAt answers with the expected object, so it follows the same route as a real press.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace {

/// Where to try along each side of an area, best first.
constexpr float SAMPLES[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.03f, 0.97f};

bool WantsTaps(const Component& component) {
    const auto* handler = dynamic_cast<const TapHandler*>(&component);
    return handler && component.IsActiveAndEnabled() && handler->CanBeTapped();
}

/// The part of the screen that a rectangle or a collider covers.
std::optional<Rect> ScreenArea(const Component& component) {
    // A collider without a camera, a rectangle outside a canvas and any other component end up
    // with no area.
    if (const auto* collider = dynamic_cast<const Collider2D*>(&component); collider && collider->GetCamera()) {
        return collider->GetCamera()->WorldToScreen().Apply(collider->Bounds());
    }
    const auto* rect = dynamic_cast<const RectTransform*>(&component);
    const auto canvas = rect ? rect->Object().GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return {};
    const Rect world = rect->WorldRect();
    return Rect{canvas->WorldToScreenPoint(world.min), canvas->WorldToScreenPoint(world.max)};
}

std::optional<Vec2> Probe(const Rect& area, const SceneObject& target) {
    // The margin of one pixel keeps points on the screen after rounding.
    const Rect visible = area.Intersection({Vec2(1), Screen::Size() - Vec2(1)});
    if (visible.IsEmpty()) return {};
    for (const float y : SAMPLES) {
        for (const float x : SAMPLES) {
            // Rounded before the test, so the point returned is the very one that was tried. An
            // area from (100, 200) to (300, 240) on a screen 600 high is first tried at (200, 380)
            // in the window.
            const Vec2 point = glm::round(HitTest::FlipY(visible.min + Vec2(x, y) * visible.Size()));
            if (HitTest::TapTargetAt(point) == &target) return point;
        }
    }
    return {};
}

} // namespace

Vec2 HitTest::FlipY(Vec2 point) {
    return {point.x, float(Screen::Height()) - point.y};
}

HitTest::Hit HitTest::At(Vec2 screenPoint) {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        if (const auto object = canvas->HitTest(screenPoint)) return {object, canvas->GetCamera()};
    }
    const auto collider = Collider2D::At(screenPoint);
    return collider ? Hit{collider->Object(), collider->GetCamera()} : Hit();
}

Ref<SceneObject> HitTest::TapTargetAt(Vec2 windowPoint) {
    return FindHandlerObject<TapHandler>(At(FlipY(windowPoint)).object.Get());
}

std::optional<Vec2> HitTest::FindTapPoint(SceneObject& object) {
    const SceneObject* target = object.IsActiveInHierarchy() ? FindHandlerObject<TapHandler>(&object) : nullptr;
    // The climb only looks for an enabled handler; at least one must also say that it can be
    // tapped.
    if (!target || std::ranges::none_of(target->Components(), [](auto& owned) { return WantsTaps(*owned); })) return {};
    // Only the object's own parts are probed, not the whole target: for a label on a button, the
    // point must lie on the label.
    for (const auto& part : object.GetComponentsInChildren<Component>()) {
        const auto area = ScreenArea(*part);
        if (const auto point = area ? Probe(*area, *target) : std::nullopt) return point;
    }
    return {};
}

std::vector<HitTest::Tappable> HitTest::Tappables() {
    std::vector<Tappable> found;
    const SceneObject* lastTried = nullptr;
    for (const auto& component : Scenes::Get().FindComponents<Component>()) {
        SceneObject& object = component->Object();
        // An object with several tap handlers is listed once, as long as its components follow one
        // another.
        if (&object == lastTried || !WantsTaps(*component)) continue;
        lastTried = &object;
        if (const auto point = FindTapPoint(object)) found.push_back({object, *point});
    }
    return found;
}
