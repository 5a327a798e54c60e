/*
 * Fills a popup with the products of one shop and sends presses on them to the purchase handler
 * inherited from `OfferPopup`. `DisplayShop` populates and subscribes, `OnPopupWillOpen` writes
 * the gem balance, and `PopupClosed` takes the subscriptions off again.
 */
#include "meta/offers/shop_offer_popup.h"

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "meta/store/abstract_premium_product_button.h"
#include "meta/store/shop_displayer.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// Judges the shop by its first product alone, so a mixed shop counts as whatever comes first. An
// empty shop gives false, and that check has to stay on the left because `front()` needs an
// element.
bool SellsGems(const ShopDisplayer& shop) {
    return !shop.Buttons().empty() &&
           shop.Buttons().front()->ProductData()->Group() == AbstractPremiumProductData::ProductGroup::PremiumCurrency;
}

} // namespace

void ShopOfferPopup::DisplayShop(const std::string& shopID) {
    parts.shopDisplayer->Populate(shopID);
    // Has to follow `Populate`, which provides both the buttons to subscribe to and the product
    // that decides the title.
    for (const auto& button : parts.shopDisplayer->Buttons()) {
        button->OnProductButtonPressed.Add(this, &OfferPopup::HandleProductPurchaseButton);
    }
    parts.title->SetText(Translate(SellsGems(*parts.shopDisplayer) ? "Offer_Gems_Title" : "Offer_Items_Title"));
}

void ShopOfferPopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    OfferPopup::OnPopupWillOpen(manager);
    const int64_t gems = ServiceLocator::Get<DataManager>()->GetCurrencyValue(PNConstants::HARD_CURRENCY_ID);
    parts.premiumGemsCounter->SetText(TranslateNumber(gems, "n0"));
}

void ShopOfferPopup::PopupClosed() {
    for (const auto& button : parts.shopDisplayer->Buttons()) button->OnProductButtonPressed.RemoveAll(this);
    OfferPopup::PopupClosed();
}
