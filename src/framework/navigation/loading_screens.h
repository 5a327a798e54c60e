#pragma once

#include "framework/navigation/abstract_loading_screen.h"

namespace Corvane::inline Animation {
class AnimatorDriver;
class TweenCanvasGroupAlpha;
} // namespace Corvane::inline Animation

namespace Corvane::inline SceneManagement {

/// A loading screen that fades in and out.
class BasicLoadingScreen : public AbstractLoadingScreen {
public:
    BasicLoadingScreen(Ref<TweenCanvasGroupAlpha> fadeTween, float minimumDisplayTime);

protected:
    Routine AnimateOpen() override { return Fade(true); }
    Routine AnimateClosed() override { return Fade(false); }
    void InstantOpen() override;
    void InstantClose() override;

private:
    Routine Fade(bool forward);

    Ref<TweenCanvasGroupAlpha> fadeTween;
};

/// A loading screen that is moved by an animator with the four triggers and two events named here.
class AnimatorLoadingScreen : public AbstractLoadingScreen {
public:
    static constexpr auto ANIMATE_IN_TRIGGER = "FadeOn";
    static constexpr auto ANIMATE_OUT_TRIGGER = "FadeOff";
    static constexpr auto INSTANT_ON_TRIGGER = "InstantOn";
    static constexpr auto INSTANT_OFF_TRIGGER = "InstantOff";
    static constexpr auto ANIMATE_IN_COMPLETE_FLAG = "FadeOnOver";
    static constexpr auto ANIMATE_OUT_COMPLETE_FLAG = "FadeOffOver";

    AnimatorLoadingScreen(Ref<AnimatorDriver> loadingScreenAnimation, float minimumDisplayTime);

protected:
    Routine AnimateOpen() override;
    Routine AnimateClosed() override;
    void InstantOpen() override;
    void InstantClose() override;

private:
    Ref<AnimatorDriver> loadingScreenAnimation;
};

} // namespace Corvane::inline SceneManagement
