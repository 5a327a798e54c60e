#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "framework/animation/animator_driver.h"

namespace Corvane::inline Animation {

/// A button whose click waits for its press animation: each tap fires the trigger "Pressed", and is raised when the
/// animator reaches the event `animationFlag`.
class AnimatorButton : public Button {
public:
    static constexpr auto PRESSED_TRIGGER = "Pressed";

    AnimatorButton(Ref<AnimatorDriver> buttonAnimator, std::string animationFlag)
        : buttonAnimator(std::move(buttonAnimator)), animationFlag(std::move(animationFlag)) {}

protected:
    void Activate() override {
        buttonAnimator->AddOneShotEvent(animationFlag, {this, [this] { OnClick(); }});
        buttonAnimator->Trigger(PRESSED_TRIGGER);
    }

private:
    Ref<AnimatorDriver> buttonAnimator;
    std::string animationFlag;
};

} // namespace Corvane::inline Animation
