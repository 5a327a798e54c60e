#pragma once

#include "framework/animation/animator_driver.h"
#include "framework/animation/tweens.h"

/// Moves the success popup's total aside, when its animation says so, to make room for the level's other rewards.
class RewardLayoutAnimation : public Component {
public:
    static constexpr auto START_CASH_TWEEN_EVENT = "HandleCashTween";

    /// The two places are siblings of the tween's object.
    RewardLayoutAnimation(Ref<Corvane::AnimatorDriver> layoutAnimationController, Ref<SceneObject> sourceTransform,
                          Ref<SceneObject> targetTransform, Ref<Corvane::TweenPosition> positionTween)
        : sourceTransform(std::move(sourceTransform)),
          targetTransform(std::move(targetTransform)),
          positionTween(std::move(positionTween)) {
        layoutAnimationController->AddEvent(START_CASH_TWEEN_EVENT, {this, &RewardLayoutAnimation::HandleCashTween});
    }

private:
    void HandleCashTween() {
        positionTween->SetFromAndTo(sourceTransform->LocalPosition(), targetTransform->LocalPosition());
        positionTween->ResetToBeginning();
        positionTween->Play(true);
    }

    Ref<SceneObject> sourceTransform;
    Ref<SceneObject> targetTransform;
    Ref<Corvane::TweenPosition> positionTween;
};
