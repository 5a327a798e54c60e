#pragma once

#include "engine/core/geometry.h"

/// Mix into a graphic whose rectangle is not the shape that should stop the pointer.
class RaycastFilter {
public:
    /// Asked for a point of the rectangle, in world coordinates.
    virtual bool StopsPointerAt(Vec2 world) const = 0;

protected:
    ~RaycastFilter() = default;
};
