#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/easing.h"

/// A number that depends on another, given by a few keys. Beyond its ends it stays level. The default one runs
/// straight from (0, 0) to (1, 1).
///
///     AnimationCurve fade{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
///     AnimationCurve arch{{0, 0}, {0.5f, 1, Easing::Out}, {1, 0, Easing::In}};
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The way from the key before to this one.
        Easing easing = Easing::Linear;
    };

    AnimationCurve() : AnimationCurve(Eased(Easing::Linear)) {}
    /// In the order of their times.
    AnimationCurve(std::initializer_list<Key> keys) : keys(keys) {}

    /// From (0, 0) to (1, 1).
    static AnimationCurve Eased(Easing easing) { return {{0, 0}, {1, 1, easing}}; }

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};
