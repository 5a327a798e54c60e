#pragma once

#include "framework/animation/animator_driver.h"

/// Tells an animator whether the candy machine has candy to claim. The state machine "candy_ready" hops while it has.
class CandyClaimAnimation : public Component {
public:
    static constexpr auto READY_TO_REFILL_ANIMATION_KEY = "Candy_Ready";

    explicit CandyClaimAnimation(Ref<Corvane::AnimatorDriver> candyReadyToRefillAnimation)
        : candyReadyToRefillAnimation(std::move(candyReadyToRefillAnimation)) {}

    void StartStep() override { SetupCandyReplenisher(); }

private:
    void SetupCandyReplenisher();
    void HandleReadyToRefill(bool ready);

    Ref<Corvane::AnimatorDriver> candyReadyToRefillAnimation;
};
