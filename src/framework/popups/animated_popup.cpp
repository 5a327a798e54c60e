/*
 * Shows and hides a popup through animator triggers. ShowPopup and HidePopup both go through
 * Animate and share its one animation handle, so an opposite request replaces the running
 * animation, while a repeated one joins it.
 */
#include "framework/popups/animated_popup.h"

namespace Corvane::inline Popups {

Routine AnimatedPopup::ShowPopup() {
    Object().SetActive(true);
    co_await Animate(true);
    co_await Popup::ShowPopup();
}

Routine AnimatedPopup::HidePopup() {
    co_await Animate(false);
    // A show that came in during the animation has taken over, so the object must stay switched
    // on.
    if (wantsOpen) co_return;

    co_await Popup::HidePopup();
    Object().SetActive(false);
}

Routine AnimatedPopup::Animate(bool open) {
    const bool underWay = animation.IsRunning() && wantsOpen == open;
    wantsOpen = open;

    if (const auto driver = PopupAnimator(); !underWay && driver && Object().IsActiveInHierarchy()) {
        animation.Stop();
        driver->ResetTrigger(open ? CLOSE_TRIGGER : OPEN_TRIGGER);
        animation = StartRoutine(open ? driver->TriggerAndWait(OPEN_TRIGGER, OPEN_COMPLETE_FLAG)
                                      : driver->TriggerAndWait(CLOSE_TRIGGER, CLOSE_COMPLETE_FLAG));
    }
    co_await animation;
}

} // namespace Corvane::inline Popups
