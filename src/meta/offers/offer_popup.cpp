#include "meta/offers/offer_popup.h"

#include "meta/store/abstract_premium_product_button.h"
#include "meta/store/store_manager.h"

void OfferPopup::HandleProductPurchaseButton(AbstractPremiumProductButton& button) {
    const auto closeIfBought = [this](bool bought) {
        if (bought) CloseOnceOnTop();
    };
    Corvane::ServiceLocator::Get<StoreManager>()->PurchaseProduct(button.ProductData(), {this, closeIfBought});
}
