/*
 * Moves a position between 0 and 1 each frame and hands it, bent by the curve if there is one, to
 * the subclass. FrameStep waits out the delay and calls Advance, which moves the position and
 * deals with running past either end; Sample then passes it to TweenUpdate and raises
 * OnValueUpdated. Clearing `started` makes the next updating frame set a new start time, so the
 * delay is waited out again.
 */
#include "framework/animation/ui_tweener.h"

#include "engine/core/time.h"

namespace Corvane::inline Animation {

namespace {

constexpr float DEFAULT_AMOUNT_PER_DELTA = 1;

// Rounds down even below zero, so -0.25 gives 0.75 and a backward loop re-enters near the end.
float Fraction(float value) {
    return value - std::floor(value);
}

} // namespace

float UITweener::AmountPerDelta() const {
    // A length of zero or less cannot be divided by, so such a tween covers one pass per second.
    const float rate = settings.tweenLength > 0 ? 1 / settings.tweenLength : DEFAULT_AMOUNT_PER_DELTA;
    return forward ? rate : -rate;
}

void UITweener::Play(bool playForward) {
    forward = playForward;
    updating = true;
}

void UITweener::ResetToBeginning(bool forceEnableTween) {
    started = false;
    updating |= forceEnableTween;
    tweenFactor = forward ? 0 : 1;
    Sample();
}

void UITweener::SetTweenToStart() {
    tweenFactor = 0;
    Sample();
}

void UITweener::SetTweenToEnd() {
    tweenFactor = 1;
    Sample();
}

void UITweener::EnableStep() {
    if (settings.autoPlayOnEnable) ResetToBeginning(true);
}

void UITweener::DisableStep() {
    started = false;
    updating = false;
}

void UITweener::FrameStep() {
    if (!updating) return;

    const double now = settings.useRealTime ? Time::UnscaledSinceStart() : Time::SinceStart();
    // The delay counts from the first updating frame, not from the call to Play.
    if (!std::exchange(started, true)) startTime = now + settings.startDelay;
    if (now >= startTime) Advance(settings.useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UITweener::Advance(float seconds) {
    tweenFactor += seconds * AmountPerDelta();
    if (tweenFactor >= 0 && tweenFactor <= 1) return Sample();

    switch (settings.tweenMode) {
        case TweenMode::Once:
            tweenFactor = Clamp01(tweenFactor);
            // Cleared before the callbacks, so a handler that calls Play again is not undone.
            updating = false;
            Sample();
            return OnComplete();
        case TweenMode::Loop:
            tweenFactor = Fraction(tweenFactor);
            OnLoop();
            return Sample();
        case TweenMode::PingPong:
            // Reflects the overshoot: 1.25 turns back to 0.75, and -0.25 to 0.25.
            tweenFactor = tweenFactor > 1 ? 1 - Fraction(tweenFactor) : Fraction(-tweenFactor);
            forward = !forward;
            return Sample();
    }
}

void UITweener::Sample() {
    TweenUpdate(settings.tweenCurve ? settings.tweenCurve(tweenFactor) : tweenFactor);
    OnValueUpdated();
}

} // namespace Corvane::inline Animation
