#pragma once

#include <string>

#include "framework/animation/animator_driver.h"

class ParticleSystem;
class TextFillBar;

/// The bar of one goal on the head-up display. It bumps as it grows and cheers when the goal is reached.
class GoalMeter : public Component {
public:
    GoalMeter(Ref<TextFillBar> bar, Ref<SceneObject> reachedMark, Ref<ParticleSystem> burst,
              Ref<Corvane::AnimatorDriver> animator);

    void Show(int64_t amount, int64_t target, std::string text);
    const Ref<Corvane::AnimatorDriver>& Animation() const { return animator; }

private:
    Ref<TextFillBar> bar;
    Ref<SceneObject> reachedMark;
    Ref<ParticleSystem> burst;
    Ref<Corvane::AnimatorDriver> animator;
    int64_t shownAmount = 0;
};

/// How full a goal's bar is. A goal of nothing is met.
inline float GoalFraction(int64_t amount, int64_t target) {
    return target > 0 ? static_cast<float>(amount) / static_cast<float>(target) : 1;
}
