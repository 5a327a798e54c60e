#pragma once

#include <cmath>
#include <functional>

#include "engine/core/numbers.h"
#include "engine/scene/component.h"

namespace Corvane::inline Animation {

enum class TweenMode { Once, Loop, PingPong };

struct TweenSettings {
    /// Seconds for one pass.
    float tweenLength = 1;
    /// Seconds to wait after each (re)start.
    float startDelay = 0;
    TweenMode tweenMode = TweenMode::Once;
    /// From the position in the pass to the share of the way gone, which may overshoot. Linear when empty.
    std::function<float(float)> tweenCurve = {};
    bool useRealTime = false;
    bool autoPlayOnEnable = false;
};

/// Moves one value from a start to an end over time. It is idle until played, and disabling it stops it.
///
///     tween->SetFromAndTo(here, there);
///     tween->ResetToBeginning(false);
///     tween->Play(true);
class UITweener : public Component {
public:
    explicit UITweener(TweenSettings settings = {}) : settings(std::move(settings)) {}

    /// At the end of a single pass, in either direction.
    Event<> OnComplete;
    Event<> OnLoop;
    Event<> OnValueUpdated;

    /// Runs the object's tween of kind T forward, adding one if there is none.
    template <class T>
    static Ref<T> StartTween(Ref<SceneObject> target, float duration) {
        Ref<T> tween = target->GetComponent<T>();
        if (!tween) tween = target->AddComponent<T>();
        tween->started = false;
        tween->settings.tweenLength = duration;
        tween->Play(true);
        return tween;
    }

    /// Goes on from where the tween is.
    void Play(bool playForward = true);
    /// Goes to the beginning of the *current direction*, which after a backward run is the end value.
    void ResetToBeginning(bool forceEnableTween = false);
    /// Neither stops a running tween.
    void SetTweenToStart();
    void SetTweenToEnd();

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    float TweenLength() const { return settings.tweenLength; }
    void SetTweenLength(float newLength) { settings.tweenLength = std::abs(newLength); }
    float StartDelay() const { return settings.startDelay; }
    void SetTweenStartDelay(float newDelay) { settings.startDelay = std::abs(newDelay); }

    bool Updating() const { return updating; }
    /// The share of a pass that one second covers; negative when going backward.
    float AmountPerDelta() const;

    void EnableStep() override;
    void DisableStep() override;
    void StartStep() override { FrameStep(); }
    void FrameStep() override;

protected:
    virtual void TweenUpdate(float factor) = 0;

private:
    void Advance(float seconds);
    void Sample();

    TweenSettings settings;
    double startTime = 0;
    float tweenFactor = 0;
    bool forward = true;
    bool started = false;
    bool updating = false;
};

/// A tween of a number, a vector or a colour. Each kind says where the value is kept.
template <class T>
class ValueTween : public UITweener {
public:
    explicit ValueTween(TweenSettings settings = {}, T from = {}, T to = {})
        : UITweener(std::move(settings)), from(from), to(to) {}

    T From() const { return from; }
    T To() const { return to; }
    void SetFromAndTo(T start, T end) {
        from = start;
        to = end;
    }

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

protected:
    void TweenUpdate(float factor) override { SetValue(Lerp(from, to, factor)); }

private:
    T from;
    T to;
};

} // namespace Corvane::inline Animation
