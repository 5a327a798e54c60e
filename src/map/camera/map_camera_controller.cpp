/*
 * Moves the camera's object sideways for drags, glides and scripted scrolls, all of which go
 * through SetViewPosition and its clamp. While isScrolling is set, the scroll routine is in
 * charge, and drags, the wheel and LateStep's work are ignored. Otherwise they share velocity:
 * LateStep measures it during a drag and spends it as a glide afterwards, and the wheel adds to
 * it. A touch, a jump or a new scroll sets it to zero.
 */
#include "map/camera/map_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "map/camera/map_drag_listener.h"
#include "map/camera/map_objects.h"

namespace {

constexpr float SMALLEST_MOVE = 1e-5f;
/// The glide that one notch of the mouse wheel adds.
constexpr float WHEEL_SPEED = 6;

} // namespace

MapCameraController::MapCameraController(Ref<Camera> mapCamera, MapCameraTuning tuning)
    : mapCamera(std::move(mapCamera)), tuning(std::move(tuning)) {}

void MapCameraController::AddDragListener(Ref<MapDragListener> listener) {
    // A second subscription would run each handler twice for one event, doubling a wheel notch,
    // for example.
    if (std::ranges::count(dragListeners, listener) > 0) return;
    dragListeners.push_back(listener);
    listener->InitializePotentialDrag.Add(this, &MapCameraController::HandlePotentialDrag);
    listener->BeginDrag.Add(this, &MapCameraController::HandleBeginDrag);
    listener->Drag.Add(this, &MapCameraController::HandleDrag);
    listener->EndDrag.Add(this, &MapCameraController::HandleEndDrag);
    listener->Wheel.Add(this, &MapCameraController::HandleWheel);
}

void MapCameraController::RemoveDragListener(Ref<MapDragListener> listener) {
    // Erasing first tells whether the listener was ever added. An empty reference is still erased,
    // but has no events to leave.
    if (std::erase(dragListeners, listener) == 0 || !listener) return;
    listener->InitializePotentialDrag.RemoveAll(this);
    listener->BeginDrag.RemoveAll(this);
    listener->Drag.RemoveAll(this);
    listener->EndDrag.RemoveAll(this);
    listener->Wheel.RemoveAll(this);
}

void MapCameraController::AddDragListeners(const std::vector<Ref<MapDragListener>>& listeners) {
    for (const auto& listener : listeners) AddDragListener(listener);
}

void MapCameraController::RemoveDragListeners(const std::vector<Ref<MapDragListener>>& listeners) {
    for (const auto& listener : listeners) RemoveDragListener(listener);
}

void MapCameraController::AddBlockingItem(Ref<AbstractInteractableMapObject> item) {
    if (std::ranges::count(dragBlockingColliders, item) == 0) dragBlockingColliders.push_back(std::move(item));
}

void MapCameraController::RemoveBlockingItem(const Ref<AbstractInteractableMapObject>& item) {
    std::erase(dragBlockingColliders, item);
}

void MapCameraController::SetBlockingItemsInteractable(bool on) {
    for (const auto& item : dragBlockingColliders) {
        if (item) item->SetInteractable(on);
    }
}

void MapCameraController::SetExtents(Vec2 left, Vec2 right) {
    leftExtent = left;
    rightExtent = right;
}

void MapCameraController::SetViewPosition(Vec2 position) {
    const Vec2 current = Object().Position();
    // With extents of -10 and 10, a wish for 12 gives 10. The right bound is applied first, so the
    // left one wins when they cross: with left 5 and right 3, a wish for 4 becomes 3 and then 5.
    // std::clamp does not allow crossed bounds.
    const float x = std::max(leftExtent.x, std::min(position.x, rightExtent.x));
    if (std::abs(x - current.x) >= SMALLEST_MOVE) Object().SetPosition({x, current.y});
}

void MapCameraController::SetToPosition(Vec2 position) {
    velocity = 0;
    // Listeners hear of the ended scroll before the jump, so they still find the camera at its old
    // position.
    if (isScrolling) StopScroll(true);
    SetViewPosition(position);
}

void MapCameraController::MoveToPosition(Vec2 position, bool allowInterrupt, Action onScrollComplete) {
    if (isScrolling) return Log::Error("Camera is already scrolling.");
    allowScrollInterrupt = allowInterrupt;
    // Set before the routine starts, because a scroll of no length clears it again within
    // StartRoutine. Set afterwards, it would stay on and block later scrolls.
    isScrolling = true;
    // Or the camera would glide away from where it was sent.
    velocity = 0;
    const RoutineHandle scroll = StartRoutine(Scroll(position, std::move(onScrollComplete)));
    // A scroll of no length is over already, and its callback may have started the next.
    if (scroll.IsRunning()) scrollToPositionRoutine = scroll;
}

Routine MapCameraController::Scroll(Vec2 target, Action onScrollComplete) {
    const Vec2 start = Object().Position();
    // Only the sideways distance counts: 20 units at a speed of 40 take half a second. With no
    // distance the loop is skipped, so its division by the duration never meets zero.
    const float duration = std::abs(target.x - start.x) / tuning.animationScrollSpeed;
    for (float elapsed = 0; elapsed < duration; co_await WaitForEndOfFrame()) {
        SetViewPosition(Lerp(start, target, Clamp01(tuning.moveToPosCurve.Evaluate(elapsed / duration))));
        elapsed += FrameTime();
    }
    // The loop ends without drawing the curve's last point, so this step puts the camera on the
    // target, within the extents.
    SetViewPosition(target);
    // Cleared before the event and the callback, so that either can start the next scroll without
    // being refused.
    isScrolling = false;
    OnCameraScrollComplete(true);
    onScrollComplete();
}

void MapCameraController::StopScroll(bool completed) {
    // The caller's callback ends with the routine; only the event below reports the stop.
    scrollToPositionRoutine.Stop();
    isScrolling = false;
    OnCameraScrollComplete(completed);
}

float MapCameraController::FrameTime() const {
    return tuning.useScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
}

void MapCameraController::LateStep() {
    const float seconds = FrameTime();
    // Without the check on seconds, a frame of no length, as when scaled time is paused, would
    // divide by zero below.
    if (isScrolling || seconds <= 0) return;

    if (isDragging) {
        // Measured anew each frame, so a finger that rests before lifting leaves no glide. With
        // the default tuning, 0.1 units in 1/60 s is a speed of 6, of which 1/60 * 40, or two
        // thirds, is kept: 4. From 1/40 s upwards the whole speed is kept.
        const float speed = (Object().Position().x - previousPosition.x) / seconds;
        velocity = tuning.useInertia ? speed * Clamp01(seconds * tuning.scrollLingerModifier) : 0;
    } else if (velocity != 0) {
        Glide(seconds);
    }
    previousPosition = Object().Position();
}

void MapCameraController::Glide(float seconds) {
    // The power makes the slowdown independent of the frame rate: two steps of half a second leave
    // the same 0.135 as one full second. The cutoff then ends a tail that would fade on and on; a
    // glide of 6 falls below 1 after about 0.9 s.
    velocity *= std::pow(tuning.decelerationRate, seconds);
    if (std::abs(velocity) < tuning.velocityCutoff) velocity = 0;
    SetViewPosition(Object().Position() + Vec2(seconds * velocity, 0));
}

void MapCameraController::HandlePotentialDrag() {
    // A touch halts a glide even when interaction is off; ending a scroll needs both permissions.
    velocity = 0;
    if (allowInteraction && isScrolling && allowScrollInterrupt) StopScroll(false);
}

void MapCameraController::HandleBeginDrag(const PointerEvent& event) {
    if (!FollowsPlayer()) return;
    SetBlockingItemsInteractable(false);
    isDragging = true;
    pointerStartPosition = event.worldPosition;
}

void MapCameraController::HandleDrag(const PointerEvent& event) {
    // A drag whose beginning was refused stays ignored, even if the player gets control back
    // halfway through.
    if (!FollowsPlayer() || !isDragging || !IsActiveAndEnabled()) return;
    // Keeps the grabbed point of the world under the pointer: grabbed at x 5 and now over x 3, the
    // camera moves by 2.
    SetViewPosition(Object().Position() + pointerStartPosition - event.worldPosition);
}

/// Whatever has happened since the drag began: the map's items must never stay switched off.
void MapCameraController::HandleEndDrag() {
    SetBlockingItemsInteractable(true);
    isDragging = false;
}

void MapCameraController::HandleWheel(float notches) {
    if (!FollowsPlayer()) return;
    // A notch against the current glide drops the old speed, so the camera turns at once: from 10,
    // one notch up gives -6 and not 4. Notches in the glide's direction add up, from -6 to -12.
    if (velocity * notches > 0) velocity = 0;
    velocity -= notches * WHEEL_SPEED;
}
