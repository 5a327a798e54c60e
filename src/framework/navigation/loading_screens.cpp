/*
 * Supplies the animations for two kinds of loading screen, one driven by a fade tween and one by
 * animator triggers. The animated versions give routines that the base class awaits before it
 * marks the screen open or closed. The instant versions give nothing to wait for, and the base
 * class completes the change right after them.
 */
#include "framework/navigation/loading_screens.h"

#include "framework/animation/animator_driver.h"
#include "framework/animation/tweens.h"

namespace Corvane::inline SceneManagement {

BasicLoadingScreen::BasicLoadingScreen(Ref<TweenCanvasGroupAlpha> fadeTween, float minimumDisplayTime)
    : AbstractLoadingScreen(minimumDisplayTime), fadeTween(std::move(fadeTween)) {}

Routine BasicLoadingScreen::Fade(bool forward) {
    fadeTween->Play(forward);
    co_await WaitUntil([this] { return !fadeTween->Updating(); });
}

void BasicLoadingScreen::InstantOpen() {
    // In case a fade the other way is still running.
    fadeTween->Play(true);
    fadeTween->SetTweenToEnd();
}

void BasicLoadingScreen::InstantClose() {
    fadeTween->SetTweenToStart();
}

AnimatorLoadingScreen::AnimatorLoadingScreen(Ref<AnimatorDriver> loadingScreenAnimation, float minimumDisplayTime)
    : AbstractLoadingScreen(minimumDisplayTime), loadingScreenAnimation(std::move(loadingScreenAnimation)) {}

Routine AnimatorLoadingScreen::AnimateOpen() {
    // Clears a request to animate out that the animator may not have consumed yet, so that it
    // cannot fire after the new one.
    loadingScreenAnimation->ResetTrigger(ANIMATE_OUT_TRIGGER);
    return loadingScreenAnimation->TriggerAndWait(ANIMATE_IN_TRIGGER, ANIMATE_IN_COMPLETE_FLAG);
}

Routine AnimatorLoadingScreen::AnimateClosed() {
    loadingScreenAnimation->ResetTrigger(ANIMATE_IN_TRIGGER);
    return loadingScreenAnimation->TriggerAndWait(ANIMATE_OUT_TRIGGER, ANIMATE_OUT_COMPLETE_FLAG);
}

void AnimatorLoadingScreen::InstantOpen() {
    loadingScreenAnimation->Trigger(INSTANT_ON_TRIGGER);
}

void AnimatorLoadingScreen::InstantClose() {
    loadingScreenAnimation->Trigger(INSTANT_OFF_TRIGGER);
}

} // namespace Corvane::inline SceneManagement
