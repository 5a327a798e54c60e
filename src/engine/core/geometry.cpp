/*
 * Builds, applies and inverts 2D placements, treating the two axes as the columns of a matrix and
 * the origin as a shift added last.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <numbers>

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // Absolute axes give the extent of the turned box: 2 by 1 turned by 90 degrees becomes 1 by 2.
    const Vec2 size = glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height();
    return Rect::FromCentre(Apply(rect.Centre()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Needs the inverse axes from the line above, so that the old origin maps back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
