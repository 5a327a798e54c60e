#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "framework/animation/animator_driver.h"
#include "framework/animation/skeleton_animation_offset.h"
#include "framework/animation/tweens.h"

class SkeletonAnimation;

/// One of the small people on a map. It fades in with a random look, stands or walks for its lifetime and fades out.
/// People are pooled, so one object lives many lives.
class MapPerson : public Component {
public:
    struct Parts {
        Ref<SkeletonAnimation> personAnimation;
        Ref<Corvane::AnimatorDriver> personAnimatorDriver;
        Ref<Corvane::SkeletonAnimationOffset> animationOffset;
        Ref<Corvane::TweenSkeletonAnimationColour> alphaTween;
        Ref<Corvane::TweenPosition> positionTween;
        /// Triggers, of which it picks one.
        std::vector<std::string> staticAnimations;
        std::vector<std::string> movingAnimations;
    };

    explicit MapPerson(Parts parts) : parts(std::move(parts)) {}

    void InitializeStaticCharacter(float lifetime);
    /// The destination is in its parent's space.
    void InitializeMoving(float lifetime, Vec2 destination);
    void SetSortingOrder(int order);

    void HandleFadeOutComplete() { OnFadeOutComplete(this); }

    Event<Ref<MapPerson>> OnFadeOutComplete;

private:
    void Appear(float lifetime, const std::vector<std::string>& poses);
    Routine PutPoseOutOfStep();

    Parts parts;
};

Template<MapPerson> MapPersonTemplate();
