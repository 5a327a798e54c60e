/*
 * Opens, closes and moves a lit circle over a darkened screen, and decides which taps it swallows.
 * Opening and closing go through Enter, which changes the state at once and leaves the fade to the
 * animator; one-shot events report back when the animation gets there. The circle's place and size
 * live in the positioner's own object, from which Apply copies them to the mask and the ring. The
 * tap test and the bounds read that same object, so they follow the circle without a copy of their
 * own.
 */
#include "tutorials/overlay/tutorial_highlight.h"

#include "engine/input/hit_test.h"
#include "engine/ui/canvas.h"

TutorialHighlightPositioner::TutorialHighlightPositioner(Ref<SceneObject> circleMask,
                                                         Ref<SceneObject> circleMaskInternal,
                                                         Ref<SceneObject> circleFront)
    : circleMask(std::move(circleMask)),
      circleMaskInternal(std::move(circleMaskInternal)),
      circleFront(std::move(circleFront)) {}

void TutorialHighlightPositioner::Apply() {
    for (const auto& circle : {circleMask, circleFront}) {
        circle->SetLocalPosition(Object().LocalPosition());
        circle->SetLocalRotation(Object().LocalRotation());
    }
    // The outer mask is only moved and turned; its inner object takes the scale. The ring takes
    // all three.
    circleMaskInternal->SetLocalScale(Object().LocalScale());
    circleFront->SetLocalScale(Object().LocalScale());
}

TutorialHighlight::TutorialHighlight(Ref<Corvane::AnimatorDriver> highlightAnimation,
                                     Ref<TutorialHighlightPositioner> highlightPositioner)
    : highlightAnimation(std::move(highlightAnimation)), highlightPositioner(std::move(highlightPositioner)) {}

bool TutorialHighlight::Enter(HighlightState state, const char* trigger) {
    // The new state is stored before the comparison, so a repeated call changes nothing and fires
    // no trigger.
    if (std::exchange(currentState, state) == state) return false;
    // IsOpen already sees the new state here. An old subject must not decide about taps in the
    // next opening.
    if (!IsOpen()) subject = nullptr;
    highlightAnimation->Trigger(trigger);
    return true;
}

void TutorialHighlight::Open(Action onOpened) {
    if (Enter(HighlightState::Open, ANIMATE_ON_TRIGGER))
        highlightAnimation->AddOneShotEvent(OPEN_COMPLETE_FLAG, onOpened);
}

void TutorialHighlight::Close(Action onClosed) {
    if (Enter(HighlightState::Closed, ANIMATE_OFF_TRIGGER))
        highlightAnimation->AddOneShotEvent(CLOSE_COMPLETE_FLAG, onClosed);
}

void TutorialHighlight::OpenImmediate() {
    Enter(HighlightState::Open, INSTANT_ON_TRIGGER);
}

void TutorialHighlight::CloseImmediate() {
    Enter(HighlightState::Closed, INSTANT_OFF_TRIGGER);
}

void TutorialHighlight::MoveHighlight(Vec2 position, Vec2 scale) {
    const auto jump = [this, position, scale] {
        SetHighlightPosition(position);
        SetHighlightScale(scale);
    };
    // Handed over before the trigger, so the jump is in place when the animation raises its event.
    highlightAnimation->AddOneShotEvent(UPDATE_POSITION_EVENT_FLAG, {this, jump});
    highlightAnimation->Trigger(NEW_POSTITION_TRIGGER);
}

void TutorialHighlight::SetHighlightPosition(Vec2 position) {
    highlightPositioner->Object().SetPosition(position);
    highlightPositioner->Apply();
}

void TutorialHighlight::SetHighlightScale(Vec2 scale) {
    highlightPositioner->Object().SetLocalScale(scale);
    highlightPositioner->Apply();
}

Rect TutorialHighlight::CircleBounds() const {
    // At scale 1.5 the square of 240 becomes 360 wide, before any scale of the parents.
    return highlightPositioner->Object().LocalToWorld().Apply(Rect::FromCentre(Vec2(0), Vec2(DIAMETER)));
}

bool TutorialHighlight::SwallowsTapAt(Vec2 world) const {
    if (!IsOpen() || isLookingBeneath) return false;
    // The point is taken into the circle's own space, so the radius stays 120 at any scale. At
    // scale 2, a tap 200 from the centre measures 100 and is inside.
    return glm::length(highlightPositioner->Object().InverseTransformPoint(world)) > DIAMETER / 2 ||
           WouldTapNeighbour(world);
}

bool TutorialHighlight::WouldTapNeighbour(Vec2 world) const {
    if (!subject) return false;
    const Vec2 screen = Object().GetComponentInParent<Canvas>()->WorldToScreenPoint(world);
    // The mask answers pointer queries through SwallowsTapAt. While this is set it answers no, so
    // the hit test can find what lies below and does not call back into this method.
    isLookingBeneath = true;
    const auto tapped = HitTest::TapTargetAt(HitTest::FlipY(screen));
    isLookingBeneath = false;
    // A target inside the subject, or one that the subject lies in, is no neighbour. Neither is
    // empty ground.
    return tapped && !tapped->IsChildOf(*subject) && !subject->IsChildOf(*tapped);
}

// Closes without a trigger, so there is no fade, and removes the animator's events so that no
// pending jump or callback follows.
void TutorialHighlight::DisableStep() {
    currentState = HighlightState::Closed;
    subject = nullptr;
    highlightAnimation->RemoveAllEvents();
}
