#include "tutorials/overlay/tutorial_pointer.h"

#include "engine/core/log.h"

namespace {

/// The hand with the room that it moves in, from the fingertip.
const Rect HAND{{-70, -220}, {90, 0}};
/// How far out from the circle's middle the fingertip rests, as a share of the radius.
constexpr float REACH = 0.72f;
/// The ways that the finger may point, in degrees from straight up, best first.
constexpr float ANGLES[] = {35, -35, 90, -90, 140, -140};

} // namespace

void TutorialPointer::SetPointerState(PointerState newState) {
    Object().SetActive(newState != PointerState::Off);
    if (std::exchange(currentPointerState, newState) == newState) return;
    switch (newState) {
        case PointerState::Off: return;
        case PointerState::Pointing: return pointerAnimations->Trigger(POINT_ANIMATION_TRIGGER);
        case PointerState::Tapping: return pointerAnimations->Trigger(TAP_ANIMATION_TRIGGER);
        case PointerState::SwipeLeft: return pointerAnimations->Trigger(SWIPE_LEFT_ANIMATION_TRIGGER);
        case PointerState::SwipeRight: return pointerAnimations->Trigger(SWIPE_RIGHT_ANIMATION_TRIGGER);
    }
    Log::Error("Unrecognized pointer state: {0}", static_cast<int>(newState));
}

void TutorialPointer::ReachFor(const Rect& circle, const Rect& screen) {
    for (const float angle : ANGLES) {
        const Vec2 finger = Affine::From(Vec2(0), angle, Vec2(1)).yAxis;
        arm->SetPosition(circle.Centre() - finger * circle.Size() * (REACH / 2));
        arm->SetLocalRotation(angle);
        arm->SetLocalScale({angle < 0 ? -1 : 1, 1});
        if (screen.Contains(Bounds().min) && screen.Contains(Bounds().max)) return;
    }
}

Rect TutorialPointer::Bounds() const {
    return arm->LocalToWorld().Apply(HAND);
}
