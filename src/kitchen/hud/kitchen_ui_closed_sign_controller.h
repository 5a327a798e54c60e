/*
 * Remembers whether the sign is out and sends its animator a trigger only when that changes.
 */
#pragma once

#include "framework/animation/animator_driver.h"

/// The sign that hangs in the doorway once no more customers will come.
class KitchenUIClosedSignController : public Component {
public:
    static constexpr auto SHOW_SIGN_ANIMATION_TRIGGER = "FadeOn";
    static constexpr auto HIDE_SIGN_ANIMATION_TRIGGER = "FadeOff";

    explicit KitchenUIClosedSignController(Ref<Corvane::AnimatorDriver> signController)
        : signController(std::move(signController)) {}

    bool IsDisplaying() const { return isDisplaying; }
    void ShowSign() { SetSign(true); }
    void HideSign() { SetSign(false); }
    void SetSign(bool shown) {
        // The exchange stores the new state and returns the old one. Repeats end here, so the
        // caller may ask for the sign on every timer update without restarting its animation.
        if (std::exchange(isDisplaying, shown) == shown) return;
        signController->Trigger(shown ? SHOW_SIGN_ANIMATION_TRIGGER : HIDE_SIGN_ANIMATION_TRIGGER);
    }

private:
    Ref<Corvane::AnimatorDriver> signController;
    bool isDisplaying = false;
};
