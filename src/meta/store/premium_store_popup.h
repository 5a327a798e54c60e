#pragma once

#include "app/pn_utils.h"
#include "framework/popups/animated_popup.h"

/// The premium store, with a tab each for bundles, power-ups and gems.
class PremiumStorePopup : public Corvane::AnimatedPopup {
public:
    using PremiumStoreState = ::PremiumStoreState;

    // TODO: the tabs, and a template "Store_Premium" among the default popups.
    void SetStoreState(PremiumStoreState /*state*/) {}
};
