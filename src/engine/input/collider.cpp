/*
 * Keeps a list of colliders for the engine and finds the best one under a screen point. The point
 * is taken through the collider's camera into the world, and then into the object's own space,
 * where the box is tested.
 */
#include "engine/input/collider.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/draw/camera.h"

namespace {

struct Colliders {
    std::vector<Ref<Collider2D>> all;
};

} // namespace

Collider2D::Collider2D(Vec2 size, Vec2 offset, int priority)
    : box(Rect::FromCentre(offset, size)), priority(priority) {}

Ref<Collider2D> Collider2D::At(Vec2 screen) {
    const auto rank = [](const Collider2D& collider) {
        const Vec2 size = collider.Bounds().Size();
        // The area is negated so that smaller ranks higher: at equal priority, 1x1 gives -1 and
        // beats 2x2 with -4. On a full tie the later collider wins.
        return std::pair(collider.priority, -size.x * size.y);
    };
    Ref<Collider2D> best;
    for (const auto& collider : Engine::Local<Colliders>().all) {
        if (collider && collider->IsUnder(screen) && (!best || rank(*collider) >= rank(*best))) best = collider;
    }
    return best;
}

Ref<Camera> Collider2D::GetCamera() const {
    return camera ? camera : Camera::Main();
}

void Collider2D::CreateStep() {
    auto& all = Engine::Local<Colliders>().all;
    // Entries whose collider is gone are dropped here; until then At skips them.
    std::erase(all, nullptr);
    all.emplace_back(this);
}

bool Collider2D::IsUnder(Vec2 screen) const {
    const Ref<Camera> through = GetCamera();
    // A transform with determinant 0, such as a scale of 0, has no inverse to take the point
    // through.
    if (!IsActiveAndEnabled() || !through || Object().LocalToWorld().Determinant() == 0) return false;
    return box.Contains(Object().InverseTransformPoint(through->ScreenToWorldPoint(screen)));
}
