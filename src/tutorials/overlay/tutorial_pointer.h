#pragma once

#include "framework/animation/animator_driver.h"

/// The hand that shows where to tap. Its object stands on the target; the hand itself keeps to the highlight's rim.
class TutorialPointer : public Component {
public:
    enum class PointerState { Off, Pointing, Tapping, SwipeLeft, SwipeRight };

    static constexpr auto POINT_ANIMATION_TRIGGER = "Point";
    static constexpr auto TAP_ANIMATION_TRIGGER = "Tap";
    static constexpr auto SWIPE_LEFT_ANIMATION_TRIGGER = "SwipeLeft";
    static constexpr auto SWIPE_RIGHT_ANIMATION_TRIGGER = "SwipeRight";

    /// The arm has the fingertip at its origin, and points up when it is not turned.
    TutorialPointer(Ref<Corvane::AnimatorDriver> pointerAnimations, Ref<SceneObject> arm)
        : pointerAnimations(std::move(pointerAnimations)), arm(std::move(arm)) {}

    void SetPointerState(PointerState newState);
    PointerState CurrentPointerState() const { return currentPointerState; }

    /// Reaches for the circle from a side on which the screen has room for the hand. Both are in world coordinates.
    void ReachFor(const Rect& circle, const Rect& screen);
    /// What the hand covers, in world coordinates.
    Rect Bounds() const;

private:
    Ref<Corvane::AnimatorDriver> pointerAnimations;
    Ref<SceneObject> arm;
    PointerState currentPointerState = PointerState::Pointing;
};

Ref<TutorialPointer> BuildTutorialPointer(Ref<SceneObject> parent);
