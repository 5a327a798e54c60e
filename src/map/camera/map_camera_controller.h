#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class AbstractInteractableMapObject;
class Camera;
class MapDragListener;
struct PointerEvent;

/// How the map's camera moves. Speeds are world units a second.
struct MapCameraTuning {
    bool useScaledTime = false;
    bool useInertia = true;
    /// The share of a glide's speed that is left after a second.
    float decelerationRate = 0.135f;
    float velocityCutoff = 1;
    /// Frames shorter than its inverse pass on only part of their speed to a glide.
    float scrollLingerModifier = 40;
    float animationScrollSpeed = 40;
    AnimationCurve moveToPosCurve = AnimationCurve::Eased(Easing::Smooth);
};

/// Moves the map's camera sideways between two extents: with the player's finger, gliding on after it, or in a scroll
/// that code asks for. It sits on the camera's object and lives as long as the map's scene.
class MapCameraController : public Component {
public:
    explicit MapCameraController(Ref<Camera> mapCamera, MapCameraTuning tuning = {});

    void InitializeCameraController(Ref<MapDragListener> mapDragListener) { AddDragListener(mapDragListener); }

    /// One camera draws the scenery and the path, and takes their taps.
    const Ref<Camera>& GetCamera() const { return mapCamera; }
    const Ref<Camera>& NodeCamera() const { return mapCamera; }
    const Ref<Camera>& EventCamera() const { return mapCamera; }

    /// Adding twice, or removing what was never added, changes nothing.
    void AddDragListener(Ref<MapDragListener> listener);
    void RemoveDragListener(Ref<MapDragListener> listener);
    void AddDragListeners(const std::vector<Ref<MapDragListener>>& listeners);
    void RemoveDragListeners(const std::vector<Ref<MapDragListener>>& listeners);
    void AddBlockingItem(Ref<AbstractInteractableMapObject> item);
    void RemoveBlockingItem(const Ref<AbstractInteractableMapObject>& item);

    /// When they cross, as they can in a wide window, the left one holds.
    void SetExtents(Vec2 left, Vec2 right);

    /// Takes only the x, clamped to the extents.
    void SetViewPosition(Vec2 position);
    /// A jump, which also ends a glide or a scroll. The scroll does not call back.
    void SetToPosition(Vec2 position);
    /// Logged and dropped during another scroll. One that a touch interrupts does not call back.
    void MoveToPosition(Vec2 position, bool allowInterrupt, Action onScrollComplete = {});
    void TestScroll() { MoveToPosition(Object().Position(), false); }

    bool IsScrolling() const { return isScrolling; }

    void LateStep() override;

    /// False when the player interrupted the scroll.
    Event<bool> OnCameraScrollComplete;

    /// Whether the player may drag, or interrupt a scroll.
    bool allowInteraction = true;

private:
    void HandlePotentialDrag();
    void HandleBeginDrag(const PointerEvent& event);
    void HandleDrag(const PointerEvent& event);
    void HandleEndDrag();
    void HandleWheel(float notches);

    bool FollowsPlayer() const { return allowInteraction && !isScrolling; }
    float FrameTime() const;
    void Glide(float seconds);
    void SetBlockingItemsInteractable(bool on);
    Routine Scroll(Vec2 target, Action onScrollComplete);
    void StopScroll(bool completed);

    Ref<Camera> mapCamera;
    MapCameraTuning tuning;
    std::vector<Ref<MapDragListener>> dragListeners;
    std::vector<Ref<AbstractInteractableMapObject>> dragBlockingColliders;
    Vec2 leftExtent{0};
    Vec2 rightExtent{0};

    bool isDragging = false;
    float velocity = 0;
    Vec2 pointerStartPosition{0};
    Vec2 previousPosition{0};

    RoutineHandle scrollToPositionRoutine;
    bool isScrolling = false;
    bool allowScrollInterrupt = true;
};
