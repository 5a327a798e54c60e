#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

/// Invites the player to look at the bundles of the premium store.
class BundleOfferPopup : public Corvane::AnimatedPopup {
public:
    /// Closes first, so that the store does not lead back here.
    void OpenPremiumStore();
};

Template<BundleOfferPopup> BundleOfferPopupTemplate();
