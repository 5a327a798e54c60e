#pragma once

#include <string>

#include "framework/popups/animated_popup.h"

/// The base of every popup that an offer opens.
class OfferPopup : public Corvane::AnimatedPopup {
public:
    /// Called right after the popup is made, when its offer names a shop.
    virtual void DisplayShop(const std::string& /*skuID*/) {}
};
