/*
 * Samples the curve's keys at a time, and gives 0 for a curve without keys.
 */
#include "engine/animation/animation_curve.h"

#include "engine/animation/keys.h"

float AnimationCurve::Evaluate(float time) const {
    return keys.empty() ? 0 : SampleKeys(keys, time);
}
