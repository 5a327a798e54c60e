#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "meta/offers/offer_popup.h"

class GameCurrencyProductData;
class PayoutData;
class Text;
class UICurrencyDisplay;

/// Sells the lives of its shop's first product. While lives are infinite it closes again as soon as it has opened.
class GetMoreLivesPopup : public OfferPopup {
public:
    static constexpr auto ANALYTICS_PURCHASE_AREA_ID = "Lives";

    struct Parts {
        Ref<Text> displayName;
        std::vector<Ref<Text>> purchaseAmountLabels;
        /// How many lives the player has.
        Ref<Text> moreLivesSmall;
        Ref<Text> moreLivesSalesPitch;
        Ref<UICurrencyDisplay> currencyCost;
    };

    explicit GetMoreLivesPopup(Parts parts) : parts(std::move(parts)) {}

    void DisplayShop(const std::string& skuID) override;
    Routine ShowPopup() override;
    /// Goes past the store service, so the product's other payouts and its purchase count are left alone.
    void PurchaseMoreLives();

private:
    void SetPurchaseAmountText(const std::string& text);

    Parts parts;
    std::shared_ptr<GameCurrencyProductData> productData;
    /// Null while there is nothing to sell, or nothing more.
    std::shared_ptr<PayoutData> payout;
};

Template<GetMoreLivesPopup> GetMoreLivesPopupTemplate();
