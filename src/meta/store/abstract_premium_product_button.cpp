/*
 * Shows one product on a shop button and plays the result of a purchase. The derived class first
 * approves the product through `CanDisplay`; then it is stored, the common widgets are filled
 * here, and `DisplayContents` fills the rest. A shared widget that is null is skipped, so each
 * kind of button can leave out what it does not show.
 */
#include "meta/store/abstract_premium_product_button.h"

#include "app/pn_utils.h"
#include "content/core/translation.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "meta/store/shop_badge_controller.h"
#include "progression/data_manager.h"

void AbstractPremiumProductButton::DisplayProductData(const std::string& productID) {
    DisplayProductData(Corvane::ServiceLocator::Get<DataManager>()->GetProductData(productID));
}

void AbstractPremiumProductButton::DisplayProductData(const ProductPtr& product) {
    if (!product) return;
    // Comes before anything is stored or drawn, so a refused product leaves `productData` as it
    // was and the drawing steps can count on what was checked.
    if (!CanDisplay(*product)) {
        Log::Error("The product {0} lacks the payout or the kind of price that its button shows.", product->ID());
        return HideProductData();
    }
    productData = product;
    Object().SetActive(true);
    DisplaySharedParts(*product);
    DisplayContents(*product);
}

void AbstractPremiumProductButton::DisplaySharedParts(const AbstractPremiumProductData& product) {
    // The first payout supplies the number for both texts, so the product needs at least one. With
    // an amount of 500, a name of "{0} Gems" becomes "500 Gems".
    const int64_t amount = product.Payouts().begin()->second->Amount();
    if (shared.displayName) shared.displayName->SetText(Format(product.DisplayName(), amount));
    if (shared.description) shared.description->SetText(Format(product.Description(), amount));

    if (shared.discountSticker) shared.discountSticker->SetActive(product.Discount() > 0);
    if (shared.discount) {
        // The percentage goes into a translated pattern as finished text, so each language can
        // decide where it stands.
        const std::string percent = PNUtils::PercentFloatToString(product.Discount());
        shared.discount->SetText(Format(Translate(DISCOUNT_FORMATTER_LOCKEY), percent));
    }
    if (shared.shopBadgeController) shared.shopBadgeController->SetValueMultiplier(product.ValueMultiplier());

    if (shared.infiniteLives) shared.infiniteLives->SetActive(product.HasInfiniteLives());
    if (shared.infiniteLivesText)
        shared.infiniteLivesText->SetText(PNUtils::SimpleTimerString(product.InfiniteLives()));
}

void AbstractPremiumProductButton::SetBadge(const std::string& badgeID) {
    if (shared.shopBadgeController) shared.shopBadgeController->DisplayBadge(badgeID);
}

void AbstractPremiumProductButton::HandlePurchaseSuccessful() {
    for (const auto& animator : shared.purchaseResultAnimators) animator->Trigger(SUCCESSFUL_PURCHASE_TRIGGER);
}

void AbstractPremiumProductButton::HandlePurchaseFailed() {
    for (const auto& animator : shared.purchaseResultAnimators) animator->Trigger(FAILED_PURCHASE_TRIGGER);
}
