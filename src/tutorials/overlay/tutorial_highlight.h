#pragma once

#include "framework/animation/animator_driver.h"

/// Keeps the highlight's mask and ring where its own object is, and as large.
class TutorialHighlightPositioner : public Component {
public:
    TutorialHighlightPositioner(Ref<SceneObject> circleMask, Ref<SceneObject> circleMaskInternal,
                                Ref<SceneObject> circleFront);

    void Apply();
    void LateStep() override { Apply(); }

private:
    Ref<SceneObject> circleMask;
    Ref<SceneObject> circleMaskInternal;
    Ref<SceneObject> circleFront;
};

/// A circle of light in a darkened screen. While it is open, only taps inside the circle get through.
class TutorialHighlight : public Component {
public:
    enum class HighlightState { Closed, Open };

    static constexpr auto ANIMATE_ON_TRIGGER = "FadeOn";
    static constexpr auto OPEN_COMPLETE_FLAG = "FadeOnComplete";
    static constexpr auto ANIMATE_OFF_TRIGGER = "FadeOff";
    static constexpr auto CLOSE_COMPLETE_FLAG = "FadeOffComplete";
    static constexpr auto INSTANT_ON_TRIGGER = "InstantOn";
    static constexpr auto INSTANT_OFF_TRIGGER = "InstantOff";
    static constexpr auto NEW_POSTITION_TRIGGER = "NewCircle";
    static constexpr auto UPDATE_POSITION_EVENT_FLAG = "PositionNewCircle";
    /// In canvas pixels, at scale 1.
    static constexpr float DIAMETER = 240;

    TutorialHighlight(Ref<Corvane::AnimatorDriver> highlightAnimation,
                      Ref<TutorialHighlightPositioner> highlightPositioner);

    /// The state changes at once and the callback follows the fade. It never comes if the state was that already.
    void Open(Action onOpened = {});
    void Close(Action onClosed = {});
    void OpenImmediate();
    void CloseImmediate();
    HighlightState CurrentState() const { return currentState; }
    bool IsOpen() const { return currentState == HighlightState::Open; }

    /// The circle jumps when its animation says so.
    void MoveHighlight(Vec2 position, Vec2 scale);
    /// In world coordinates, like the bounds.
    Vec2 HighlightPosition() const { return highlightPositioner->Object().Position(); }
    void SetHighlightPosition(Vec2 position);
    Vec2 HighlightScale() const { return highlightPositioner->Object().LocalScale(); }
    void SetHighlightScale(Vec2 scale);
    Rect CircleBounds() const;

    /// What the circle is about, if that is known. Its neighbours take no taps, even where the circle overlaps them.
    const Ref<SceneObject>& Subject() const { return subject; }
    void SetSubject(Ref<SceneObject> object) { subject = std::move(object); }
    bool SwallowsTapAt(Vec2 world) const;

    void DisableStep() override;

private:
    bool Enter(HighlightState state, const char* trigger);
    bool WouldTapNeighbour(Vec2 world) const;

    Ref<Corvane::AnimatorDriver> highlightAnimation;
    Ref<TutorialHighlightPositioner> highlightPositioner;
    HighlightState currentState = HighlightState::Closed;
    Ref<SceneObject> subject;
    mutable bool isLookingBeneath = false;
};

/// Fills its parent, which is on a canvas, and starts closed.
Ref<TutorialHighlight> BuildTutorialHighlight(Ref<SceneObject> parent);
