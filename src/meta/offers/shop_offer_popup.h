#pragma once

#include "engine/scene/template.h"
#include "meta/offers/offer_popup.h"

class ShopDisplayer;
class Text;

/// Offers a few packs of what the player has just found lacking: gems, or a power-up.
class ShopOfferPopup : public OfferPopup {
public:
    struct Parts {
        Ref<Text> title;
        Ref<Text> premiumGemsCounter;
        Ref<ShopDisplayer> shopDisplayer;
    };

    explicit ShopOfferPopup(Parts parts) : parts(std::move(parts)) {}

    void DisplayShop(const std::string& shopID) override;
    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;
    void PopupClosed() override;

private:
    Parts parts;
};

Template<ShopOfferPopup> ShopOfferPopupTemplate();
