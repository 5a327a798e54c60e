/*
 * Gives the popup its own type and ID, and declares the function that pairs that ID with a
 * builder.
 */
#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

/// The popup around a `WatchAndEarnController`.
class WatchAndEarnPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto WATCH_AND_EARN_POPUP_ID = "Watch_And_Earn_Popup";
};

Template<WatchAndEarnPopup> WatchAndEarnPopupTemplate();
