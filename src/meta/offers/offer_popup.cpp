/*
 * Buys the product of a pressed button and closes the popup on success.
 */
#include "meta/offers/offer_popup.h"

#include <utility>

#include "meta/store/abstract_premium_product_button.h"
#include "meta/store/store_manager.h"

void OfferPopup::HandleProductPurchaseButton(AbstractPremiumProductButton& button) {
    if (hasBought) return;
    const auto closeIfBought = [this](bool bought) {
        // Two purchases may be under way at once; only the first success closes.
        if (!bought || std::exchange(hasBought, true)) return;
        CloseOnceOnTop();
    };
    Corvane::ServiceLocator::Get<StoreManager>()->PurchaseProduct(button.ProductData(), {this, closeIfBought});
}
