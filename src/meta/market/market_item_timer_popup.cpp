/*
 * Follows a running delivery and lets the player shorten it with a video or pay to finish it at
 * once. DisplayMarketItem remembers the item's converter and subscribes to the time manager's
 * tick, which refreshes the buttons and the cost. Once that converter is no longer the registered
 * one, the popup closes itself. CleanUp ends the subscription and forgets the converter.
 */
#include "meta/market/market_item_timer_popup.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/market/market_item.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "meta/displays/time_conversion_display.h"
#include "meta/displays/ui_currency_display.h"
#include "meta/market/delivery_time_text.h"
#include "meta/market/upgrade_details_display.h"
#include "progression/clock/time_manager.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;
using PNConstants::WATCH_AND_EARN_PLACEMENT_ID;

void MarketItemTimerPopup::DisplayMarketItem(std::shared_ptr<IMarketItem> item) {
    const auto data = ServiceLocator::Get<DataManager>();
    // Must come before the converter is set, since CleanUp clears it. It also drops an earlier
    // subscription, so showing a second item doesn't add the tick handler twice.
    CleanUp();
    marketItem = std::move(item);
    marketItemConverter = data->GetConverter(marketItem->MarketPurchaseID());
    parts.marketItemTitleText->SetText(marketItem->MarketName());
    parts.marketItemUpgradeDetailsDisplay->DisplayMarketItem(marketItem);
    parts.speedUpText->SetText(DeliveryTimeText(data->GetMarketTimerSpeedUpTime(*marketItem)));

    ServiceLocator::Get<TimeManager>()->UpdateTick.Add(this, &MarketItemTimerPopup::MarketItemTimerUpdated);
    parts.remainingTimeDisplay->Setup(marketItemConverter);
    // Brings the buttons and cost up to date without waiting for a tick, and closes the popup if
    // the item has no delivery.
    MarketItemTimerUpdated();
}

bool MarketItemTimerPopup::IsDeliveryGone() const {
    // Compares the converter itself, so a new delivery under the same ID also counts as gone. The
    // null test comes first and protects marketItem before an item is set.
    return !marketItemConverter ||
           ServiceLocator::Get<DataManager>()->GetConverter(marketItem->MarketPurchaseID()) != marketItemConverter;
}

// Uses marketItemConverter unchecked, so IsDeliveryGone has to be ruled out first, as
// MarketItemTimerUpdated does.
bool MarketItemTimerPopup::CanSpeedUp() const {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto wait = marketItemConverter->GetInputConversion<TimeConversion>();
    const int64_t saved = data->GetMarketTimerSpeedUpTime(*marketItem);
    // The saving must be shorter than the wait: saving 600 seconds is offered with 601 left, but
    // not with 600.
    return data->CanUseItem(MARKET_TIMER_AD_WATCH_TOKEN_KEY) && wait && saved > 0 &&
           saved < wait->GetRemainingDuration() &&
           ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(WATCH_AND_EARN_PLACEMENT_ID);
}

void MarketItemTimerPopup::MarketItemTimerUpdated() {
    if (IsDeliveryGone()) {
        CleanUp();
        return CloseOnceOnTop();
    }
    parts.speedUpButton->Object().SetActive(CanSpeedUp());
    parts.instantDeliveryCostDisplay->DisplayCurrencyAmount(
        ServiceLocator::Get<DataManager>()->GetMarketTimerInstantBuyCost(*marketItemConverter));
}

void MarketItemTimerPopup::SpeedUpButtonPressed() {
    const auto ads = ServiceLocator::Get<AdManager>();
    // A second finger on the button asks for the video that is starting.
    if (ads->ShowingAd()) return;
    // The press itself shortens nothing; that is left to the DecreaseMarketTimer callback.
    ads->ShowRewardedVideo(WATCH_AND_EARN_PLACEMENT_ID, {this, &MarketItemTimerPopup::DecreaseMarketTimer}, {},
                           {this, [] { PNUtils::HandleVideoError(); }});
}

void MarketItemTimerPopup::DecreaseMarketTimer() {
    // The delivery may have ended while the video played, so it is checked again.
    if (!IsDeliveryGone()) ServiceLocator::Get<DataManager>()->SpeedUpMarketItemTimer(*marketItem);
}

void MarketItemTimerPopup::InstantDeliveryButtonPressed() {
    // If the delivery can't be completed, the popup stays open and keeps counting.
    if (IsDeliveryGone() || !ServiceLocator::Get<DataManager>()->InstantlyDeliveryMarketItem(*marketItem)) return;
    PlaySFX("sfx/purchase");
    CleanUp();
    CloseOnceOnTop();
}

void MarketItemTimerPopup::PopupClosed() {
    AnimatedPopup::PopupClosed();
    CleanUp();
}

void MarketItemTimerPopup::CleanUp() {
    ServiceLocator::Get<TimeManager>()->UpdateTick.RemoveAll(this);
    parts.remainingTimeDisplay->Cleanup();
    // A null converter makes IsDeliveryGone true, so a late video callback or instant-delivery
    // press does nothing.
    marketItemConverter = nullptr;
}
