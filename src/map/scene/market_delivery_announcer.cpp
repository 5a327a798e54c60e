/*
 * Decides when the delivery popup may open after the market timers report a possible conversion.
 * If neither the delivery popup nor the daily reward popup is in the way, it opens at once.
 * Otherwise previousIsConversionPossible is set and the blocking popup's close event takes over.
 * Timer events are ignored while that flag is set, so one wait is under way at a time.
 */
#include "map/scene/market_delivery_announcer.h"

#include "app/pn_constants.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "meta/market/market_item_reward_popup.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

/// Not behind the loading screen: the player is then on the way to a kitchen, or between two worlds.
bool HasDeliveryToShow() {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto truck =
        ServiceLocator::Get<NavigationSceneManager>()->GetLoadingScreen(PNConstants::PATTERN_LOADING_SCREEN);
    // The current world is tested before the last call, which asks about conversions in that
    // world.
    return truck->State() == AbstractLoadingScreen::LoadingScreenState::Closed && data->CurrentWorld() &&
           data->HasAvailableMarketItemConversionInCurrentWorld();
}

} // namespace

MarketDeliveryAnnouncer::MarketDeliveryAnnouncer(Ref<PopupController> marketDeliveryController,
                                                 Ref<PopupController> dailyRewardController)
    : marketDeliveryController(std::move(marketDeliveryController)),
      dailyRewardController(std::move(dailyRewardController)) {}

void MarketDeliveryAnnouncer::StartListening() {
    // Unsubscribing first keeps a repeated call from adding the handler twice.
    StopListening();
    ServiceLocator::Get<DataManager>()->OnMarketTimersCanConvertEvent.Add(
        this, &MarketDeliveryAnnouncer::HandleMarketTimersCanConvert);
}

void MarketDeliveryAnnouncer::StopListening() {
    ServiceLocator::Get<DataManager>()->OnMarketTimersCanConvertEvent.RemoveAll(this);
}

void MarketDeliveryAnnouncer::HandleMarketTimersCanConvert(bool isConversionPossible) {
    if (!isConversionPossible || previousIsConversionPossible || !HasDeliveryToShow()) return;

    Ref<Popup> blocking = marketDeliveryController->GetPopup();
    // A popup whose object is doomed counts as no popup. The delivery popup is looked at first,
    // then the daily reward.
    if (!blocking || blocking->Object().IsDoomed()) blocking = dailyRewardController->GetPopup();
    if (!blocking || blocking->Object().IsDoomed()) return DisplayMarketItemDelivery();

    previousIsConversionPossible = true;
    blocking->OnPopupClosed.Add(this, &MarketDeliveryAnnouncer::OnBlockingPopupClosed);
}

void MarketDeliveryAnnouncer::OnBlockingPopupClosed() {
    // Asked again because the world, the loading screen or the deliveries may have changed during
    // the wait.
    if (HasDeliveryToShow()) DisplayMarketItemDelivery();
    // Cleared even when nothing was shown; left set, it would block every later timer event.
    previousIsConversionPossible = false;
}

void MarketDeliveryAnnouncer::DisplayMarketItemDelivery() {
    // Opening comes first because the next statement fetches the open popup from the controller to
    // fill it.
    marketDeliveryController->OpenPopup();
    marketDeliveryController->GetPopup().As<MarketItemRewardPopup>()->DisplayMarketItem(
        ServiceLocator::Get<DataManager>()->GetReadyMarketItemConvertersFromCurrentWorld());
}
