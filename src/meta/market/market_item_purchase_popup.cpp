/*
 * Shows what an item's upgrade costs and brings, and keeps the amounts that the purchase event
 * will carry. DisplayMarketItem must come first with a real item; after that, each showing prices
 * it afresh. With the split displays present, the full price is replaced in costs by a soft and a
 * hard amount.
 */
#include "meta/market/market_item_purchase_popup.h"

#include "app/pn_constants.h"
#include "content/market/market_item.h"
#include "engine/text/text.h"
#include "framework/popups/popup_manager.h"
#include "meta/displays/ui_currency_display.h"
#include "meta/market/delivery_time_text.h"
#include "meta/market/upgrade_details_display.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;

void MarketItemPurchasePopup::DisplayMarketItem(std::shared_ptr<IMarketItem> item) {
    marketItem = std::move(item);
    parts.marketItemName->SetText(marketItem->MarketName());
    parts.deliveryTimeText->SetText(DeliveryTimeText(marketItem->GetDeliveryTime()));
    parts.marketItemUpgradeDetailsDisplay->DisplayMarketItem(marketItem);
    DisplayPrice();
}

Routine MarketItemPurchasePopup::ShowPopup() {
    // The popup can be shown before it has been given an item, and then there is nothing to price.
    if (marketItem) DisplayPrice();
    co_await AnimatedPopup::ShowPopup();
}

void MarketItemPurchasePopup::DisplayPrice() {
    // Starts again from the full price, because DisplaySplitPrice overwrites costs and its result
    // must not be split a second time.
    costs = {marketItem->GetPurchaseCost()};
    parts.currencyDisplay->DisplayCurrencyAmount(costs.front());
    if (parts.softCurrencyDifferenceDisplay && parts.hardCurrencyDifferenceDisplay) DisplaySplitPrice();
}

void MarketItemPurchasePopup::DisplaySplitPrice() {
    const auto data = ServiceLocator::Get<DataManager>();
    // Stored back so that the button hands over the very amounts on display. The code below relies
    // on at least two entries, soft first and hard second.
    costs = data->GetSplitCost(costs);
    const CurrencyAmount& soft = costs[0];
    const CurrencyAmount& hard = costs[1];

    parts.softCurrencyDifferenceDisplay->DisplayCurrencyAmount(soft);
    parts.softCurrencyDifferenceDisplay->Object().SetActive(soft.Amount() > 0);
    parts.currencyPlusDisplay->SetActive(soft.Amount() > 0 && hard.Amount() > 0);
    parts.hardCurrencyDifferenceDisplay->DisplayCurrencyAmount(hard);
    parts.hardCurrencyDifferenceDisplay->Object().SetActive(hard.Amount() > 0);

    // Offered when the player can't afford even the split price and a video is ready to play.
    parts.watchAndEarnShortcut->SetActive(
        data->IsWatchAndEarnAvaliable() && !data->HasSufficientCurrency(costs) &&
        ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(PNConstants::WATCH_AND_EARN_PLACEMENT_ID));
}

void MarketItemPurchasePopup::HandleWatchAndEarnButtonPressed() {
    ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup("Watch_And_Earn_Popup");
}
