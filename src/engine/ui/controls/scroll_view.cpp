/*
 * Scrolls content along one axis by moving it within a masked view. The offset is not stored but
 * read back from the content's position, and `MoveTo` changes that position and raises
 * `OnScrolled`. Input picks the state of motion and `LateStep` advances it: a released drag
 * glides, and a glide that slows down or passes an end turns into easing, which comes to rest.
 * `SetOffset` cuts all of this short.
 */
#include "engine/ui/controls/scroll_view.h"

#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/ui/rect_mask.h"

namespace {

/// The share of a glide's speed that is left after a second.
constexpr float GLIDE_DECAY = 0.08f;
constexpr float SLOWEST_GLIDE = 20;
/// How quickly, per second, easing closes its gap and a drag's speed takes up the latest movement.
constexpr float EASE_RATE = 14;
constexpr float SPEED_RATE = 20;
constexpr float FURTHEST_OVERPULL = 160;
constexpr float WHEEL_STEP = 160;

} // namespace

void ScrollView::SetShortAlignment(float alignment) {
    shortAlignment = alignment;
    MarkDirty();
}

float ScrollView::Offset() const {
    const Rect view = GetRectTransform().LocalRect();
    const Rect inside = content->LocalRect();
    const Vec2 at = content->Object().LocalPosition();
    // How far the content's left or top edge lies before the view's: content starting 50 to the
    // left of the view gives 50.
    return axis == Axis::Horizontal ? view.min.x - inside.min.x - at.x : inside.max.y + at.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
    // The layout is brought up to date first, since clamping depends on the content's length.
    Layout::RebuildNow(*content);
    motion = Motion::Resting;
    MoveTo(Clamped(offset));
}

float ScrollView::ViewLength() const {
    return GetRectTransform().Size()[int(axis)];
}

float ScrollView::ContentLength() const {
    return content->Size()[int(axis)];
}

void ScrollView::HandlePotentialDrag(const PointerEvent&) {
    if (motion != Motion::Gliding) return;
    motion = Motion::Easing;
    // Pressing stops a glide where it is; if that is beyond an end, it eases back.
    easeTarget = Offset();
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
    motion = Motion::Dragged;
    velocity = 0;
    lastFrameOffset = Offset();
    grabbedAt = Offset() - PointerTravel(event);
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    // `SetOffset` during a drag ends it, and later movements of that drag are ignored.
    if (motion != Motion::Dragged) return;
    const float wanted = grabbedAt + PointerTravel(event);
    const float beyond = wanted - Clamped(wanted);
    // Past an end the content lags behind, at first by half, and never gets beyond
    // `FURTHEST_OVERPULL`. Pulling 320 too far shows 320 * 160 / (320 + 320) = 80.
    MoveTo(Clamped(wanted) + beyond * FURTHEST_OVERPULL / (std::abs(beyond) + 2 * FURTHEST_OVERPULL));
}

void ScrollView::HandleEndDrag(const PointerEvent&) {
    if (motion == Motion::Dragged) motion = Motion::Gliding;
}

void ScrollView::HandleWheel(float notches) {
    if (motion == Motion::Dragged) return;
    // Notches add to the target still being eased to, so quick turns of the wheel are not lost.
    easeTarget = Clamped((motion == Motion::Easing ? easeTarget : Offset()) - notches * WHEEL_STEP);
    motion = Motion::Easing;
}

void ScrollView::AttachStep() {
    LayoutController::AttachStep();
    Object().AddComponent<RectMask>();
}

void ScrollView::PlaceChildren() {
    // Layout keeps resting content within its range, but leaves a movement under way alone.
    if (motion == Motion::Resting) SetOffset(Offset());
}

void ScrollView::LateStep() {
    const float seconds = Time::UnscaledDeltaTime();
    if (motion == Motion::Resting || seconds <= 0) return;
    if (motion == Motion::Gliding) return Glide(seconds);
    if (motion == Motion::Easing) return Ease(seconds);
    const float speed = (Offset() - std::exchange(lastFrameOffset, Offset())) / seconds;
    // A blend evens out jerky input. At 60 frames a second, each frame counts for a third; from
    // 0.05 seconds on, the latest speed replaces the old.
    velocity = Lerp(velocity, speed, Clamp01(seconds * SPEED_RATE));
}

void ScrollView::DisableStep() {
    motion = Motion::Resting;
}

float ScrollView::Clamped(float offset) const {
    const float range = ContentLength() - ViewLength();
    // Content shorter than the view gives a negative range. For 300 in a view of 500, alignment
    // 0.5 gives -100, which centres it; 0 puts it at the start and 1 at the end.
    return range > 0 ? std::clamp(offset, 0.0f, range) : range * shortAlignment;
}

float ScrollView::PointerTravel(const PointerEvent& event) const {
    // Measured in the view's space, which stays still while the content moves under the pointer.
    const Vec2 local = Object().InverseTransformPoint(event.worldPosition);
    return axis == Axis::Horizontal ? -local.x : local.y;
}

void ScrollView::MoveTo(float offset) {
    const float change = offset - Offset();
    if (std::abs(change) < 0.01f) return;
    SceneObject& moved = content->Object();
    moved.SetLocalPosition(moved.LocalPosition() + (axis == Axis::Horizontal ? Vec2(-change, 0) : Vec2(0, change)));
    OnScrolled();
}

void ScrollView::Glide(float seconds) {
    // The power makes the decay independent of the frame rate: two steps of half a second slow it
    // as much as one of a second.
    velocity *= std::pow(GLIDE_DECAY, seconds);
    easeTarget = Offset() + velocity * seconds;
    const bool pastAnEnd = easeTarget != Clamped(easeTarget);
    if (pastAnEnd || std::abs(velocity) < SLOWEST_GLIDE) {
        motion = Motion::Easing;
        return Ease(seconds);
    }
    MoveTo(easeTarget);
}

void ScrollView::Ease(float seconds) {
    const float target = Clamped(easeTarget);
    const bool arrived = std::abs(target - Offset()) < 0.5f;
    if (arrived) motion = Motion::Resting;
    // Closes a share of the gap that depends on the time passed, about a fifth per frame at 60 a
    // second. As that alone would never quite arrive, the last half unit is jumped.
    MoveTo(arrived ? target : Lerp(Offset(), target, 1 - std::exp(-EASE_RATE * seconds)));
}
