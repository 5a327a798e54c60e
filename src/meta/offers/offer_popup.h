#pragma once

#include <string>

#include "framework/popups/animated_popup.h"

class AbstractPremiumProductButton;

/// The base of the popups that offers open to sell something. Each is made anew when its offer is served.
class OfferPopup : public Corvane::AnimatedPopup {
public:
    /// Called right after the popup is made, when its offer names a shop.
    virtual void DisplayShop(const std::string& /*skuID*/) {}

    /// Buys the button's product, and closes if that succeeds. Once one purchase has gone through, further presses
    /// are ignored while the popup closes.
    void HandleProductPurchaseButton(AbstractPremiumProductButton& button);

private:
    bool hasBought = false;
};
