/*
 * Shows what a shop's lives cost and sells them. DisplayShop picks the product and its payout, and
 * PurchaseMoreLives works only from those two, so a press before DisplayShop, or after it failed,
 * does nothing.
 */
#include "meta/offers/get_more_lives_popup.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "content/store/shop_data.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "meta/displays/ui_currency_display.h"
#include "meta/store/store_manager.h"
#include "progression/data_manager.h"

using namespace Corvane;
using PNConstants::PLAYER_LIVES_KEY;

void GetMoreLivesPopup::DisplayShop(const std::string& skuID) {
    const auto data = ServiceLocator::Get<DataManager>();
    if (const auto shop = data->GetShopData(skuID); shop && !shop->ProductIDs().empty()) {
        productData = std::dynamic_pointer_cast<GameCurrencyProductData>(data->GetProductData(shop->ProductIDs()[0]));
    }
    payout = productData ? productData->GetPayout(PLAYER_LIVES_KEY) : nullptr;
    // The texts are left as they were, and nothing here closes the popup; without a payout it just
    // cannot sell.
    if (!payout) return Log::Error("The shop {0} does not start with lives for coins or gems.", skuID);

    parts.displayName->SetText(productData->DisplayName());
    SetPurchaseAmountText(Format(PNConstants::POSITIVE_CHANGE_FORMATTER, payout->Amount()));
    parts.moreLivesSmall->SetText(std::to_string(data->GetInventoryItemCount(PLAYER_LIVES_KEY)));
    parts.moreLivesSalesPitch->SetText(Format(productData->Description(), payout->Amount()));
    parts.currencyCost->DisplayCurrencyAmount(productData->Cost());
}

void GetMoreLivesPopup::SetPurchaseAmountText(const std::string& text) {
    for (const auto& label : parts.purchaseAmountLabels) label->SetText(text);
}

Routine GetMoreLivesPopup::ShowPopup() {
    co_await OfferPopup::ShowPopup();
    if (ServiceLocator::Get<DataManager>()->HasInfiniteLives()) CloseOnceOnTop();
}

void GetMoreLivesPopup::PurchaseMoreLives() {
    if (!payout) return;
    // A refused payment keeps the payout, so the player can try again while the popup is open.
    if (!ServiceLocator::Get<DataManager>()->MakePurchase(payout->ID(), payout->Amount(), {productData->Cost()})) {
        return Log::Info("The player has insufficient hard currency to purchase more lives.");
    }
    ReportGemsSpent(ANALYTICS_PURCHASE_AREA_ID, payout->ID(), productData->Cost());
    PlaySFX("sfx/purchase");
    // Marks the lives as sold, so another press while the popup closes is not charged. It has to
    // come after the report, which reads the payout's ID.
    payout = nullptr;
    ClosePopup();
}
