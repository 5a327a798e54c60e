#pragma once

#include "framework/popups/popup_controller.h"

/// Opens the delivery popup on the map when something bought at the market has arrived. It waits for the daily reward
/// popup, and for a delivery popup that is still open.
class MarketDeliveryAnnouncer : public Component {
public:
    MarketDeliveryAnnouncer(Ref<Corvane::PopupController> marketDeliveryController,
                            Ref<Corvane::PopupController> dailyRewardController);

    void StartListening();
    void StopListening();

private:
    void HandleMarketTimersCanConvert(bool isConversionPossible);
    void OnBlockingPopupClosed();
    void DisplayMarketItemDelivery();

    Ref<Corvane::PopupController> marketDeliveryController;
    Ref<Corvane::PopupController> dailyRewardController;
    /// A delivery is waiting for another popup to close.
    bool previousIsConversionPossible = false;
};
