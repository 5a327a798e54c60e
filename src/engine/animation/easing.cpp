/*
 * Computes the easing curves. `Ease` settles both ends first, so the curves matter only in
 * between.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// Draws back by about a tenth before it sets off.
float Windup(float t) {
    constexpr float PULL = 1.7f;
    return t * t * ((PULL + 1) * t - PULL);
}

} // namespace

float Ease(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Smooth: return t * t * (3 - 2 * t);
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        // `Windup` turned round in time and value, so it overshoots 1 before it settles.
        case Easing::Back: return 1 - Windup(left);
        case Easing::Windup: return Windup(t);
        // Touches 1 where the cosine is zero, at `t * sqrt(t)` of 0.2 and 0.6.
        case Easing::Bounce: return 1 - left * std::sqrt(left) * std::abs(std::cos(2.5f * PI * t * std::sqrt(t)));
        case Easing::Elastic: return 1 - left * left * left * left * std::cos(5.5f * PI * t);
        // The jump comes from the test for 1 above.
        case Easing::Step: return 0;
    }
    return t;
}
