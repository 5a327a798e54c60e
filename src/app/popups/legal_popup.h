#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

/// The privacy terms, which start-up shows until the player has accepted them.
class LegalPopup : public Corvane::AnimatedPopup {
public:
    /// Closes the popup and then records the acceptance. If that fails, the next start asks again.
    void AcceptLegalPopup();
};

Template<LegalPopup> LegalPopupTemplate();
