#pragma once

#include "framework/animation/animator_driver.h"
#include "framework/popups/popup.h"

namespace Corvane::inline Popups {

/// The base of every game popup. It opens and closes through the `AnimatorDriver` on its own object, whose animations
/// must end in the two events named below. Of a show and a hide that overlap, the later one wins and both end.
class AnimatedPopup : public Popup {
public:
    static constexpr auto OPEN_TRIGGER = "Open";
    static constexpr auto CLOSE_TRIGGER = "Close";
    static constexpr auto OPEN_COMPLETE_FLAG = "OpenComplete";
    static constexpr auto CLOSE_COMPLETE_FLAG = "CloseComplete";

    Ref<AnimatorDriver> PopupAnimator() const { return Object().GetComponent<AnimatorDriver>(); }

    Routine ShowPopup() override;
    /// Switches the object off last, which ends the routines started on it.
    Routine HidePopup() override;

private:
    Routine Animate(bool open);

    /// What was asked for last.
    bool wantsOpen = false;
    RoutineHandle animation;
};

} // namespace Corvane::inline Popups
