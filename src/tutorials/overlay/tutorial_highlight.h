#pragma once

#include "app/ui_kit/part.h"
#include "framework/animation/animator_driver.h"

/// Darkens the screen but for a circle. The tutorials have one, and the kitchen another to show why a level was lost.
class TutorialHighlight : public Component {
public:
    enum class HighlightState { Closed, Open };

    /// Of the circle at scale 1, in canvas pixels.
    static constexpr float DIAMETER = 260;

    TutorialHighlight(Ref<Corvane::AnimatorDriver> highlightAnimation, Ref<SceneObject> highlightPositioner)
        : highlightAnimation(std::move(highlightAnimation)), highlightPositioner(std::move(highlightPositioner)) {}

    /// These four do nothing, and never call back, when it is in that state already.
    void Open(Action onOpened = {});
    void Close(Action onClosed = {});
    void OpenImmediate();
    void CloseImmediate();
    /// The circle closes, and opens again in its new place.
    void MoveHighlight(Vec2 position, Vec2 scale);

    HighlightState CurrentState() const { return currentState; }
    /// A world position on its canvas.
    Vec2 HighlightPosition() const { return highlightPositioner->Position(); }
    void SetHighlightPosition(Vec2 position) { highlightPositioner->SetPosition(position); }
    Vec2 HighlightScale() const { return highlightPositioner->LocalScale(); }
    void SetHighlightScale(Vec2 scale) { highlightPositioner->SetLocalScale(scale); }

    void DisableStep() override { currentState = HighlightState::Closed; }

private:
    void Enter(HighlightState state, const char* trigger, const char* completeEvent = "", Action onComplete = {});

    Ref<Corvane::AnimatorDriver> highlightAnimation;
    Ref<SceneObject> highlightPositioner;
    HighlightState currentState = HighlightState::Closed;
};

/// It fills its parent, starts closed and lets every tap through.
kit::Part<TutorialHighlight> BuildTutorialHighlight(kit::Node parent);
