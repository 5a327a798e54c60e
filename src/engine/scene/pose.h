#pragma once

#include "engine/core/geometry.h"

/// What an animation adds to a placement. Keeping the two apart lets code and layout move a thing while it is
/// animated, and lets one animation serve things wherever they stand.
struct Pose {
    Vec2 offset{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine OnTopOf(Vec2 ownPosition, float ownRotation, Vec2 ownScale) const {
        return Affine::From(ownPosition + offset, ownRotation + rotation, ownScale * scale);
    }

    bool operator==(const Pose&) const = default;
};
