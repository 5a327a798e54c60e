#pragma once

#include "framework/popups/animated_popup.h"

/// A shop that takes the whole screen. It stays in view beneath the popups that it opens.
class AbstractStorePopup : public Corvane::AnimatedPopup {
public:
    AbstractStorePopup() { SetIgnorePremptiveHide(true); }
};
