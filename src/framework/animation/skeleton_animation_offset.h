#pragma once

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace Corvane::inline Animation {

/// Moves the animation on track 0 of its object's skeleton along, so that copies of one figure run out of step.
class SkeletonAnimationOffset : public Component {
public:
    void SetRandomTrackOffset() { SetTrackOffset(Random::Value()); }

    /// In seconds.
    void SetTrackOffset(float offsetAmount) {
        Skeleton* skeleton = Skeleton::On(Object());
        if (auto* animationTrack = skeleton ? skeleton->Current(0) : nullptr) animationTrack->trackTime = offsetAmount;
    }

    void StartStep() override { SetRandomTrackOffset(); }
};

} // namespace Corvane::inline Animation
