#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/geometry.h"

/// Small numeric helpers.
namespace Corvane::inline Core::MathUtils {

/// Equal to within a millionth of the larger one.
inline bool Approximately(float a, float b) {
    constexpr float FLOOR = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), FLOOR);
}

/// For all but the very smallest doubles this is exact equality.
inline bool Approximately(double a, double b) {
    constexpr double TOLERANCE = std::numeric_limits<double>::denorm_min();
    return b - TOLERANCE <= a && a <= b + TOLERANCE;
}

/// Unlike `std::clamp`, this accepts `min > max`; the minimum is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return max < value ? max : value;
}

/// Both ends count as inside.
template <class T>
constexpr bool Between(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return min <= value && value <= max;
}

constexpr double LerpUnclamped(double a, double b, double t) {
    return t * b + (1 - t) * a;
}

constexpr double Lerp(double a, double b, double t) {
    return LerpUnclamped(a, b, Clamp(t, 0, 1));
}

/// Carries a value from one range over to another, without clamping.
constexpr float Map(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return (value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow) + toLow;
}

constexpr float Map(int value, int fromLow, int fromHigh, float toLow, float toHigh) {
    return (toHigh - toLow) * static_cast<float>(value - fromLow) / static_cast<float>(fromHigh - fromLow) + toLow;
}

inline Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

inline Vec3 Mul(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

inline Vec2 Div(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

inline Vec3 Div(Vec3 a, Vec3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

} // namespace Corvane::inline Core::MathUtils
