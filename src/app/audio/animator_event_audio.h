#pragma once

#include "engine/animation/animator.h"

/// Lets the animations on its object and below it play and stop effects, with events such as "0.2:PlaySFX(sfx/pop)".
class AnimatorEventAudio : public Component, public AnimationEventReceiver {
public:
    bool ReceiveAnimationEvent(std::string_view function, const std::string& sfxURI) override;
};
