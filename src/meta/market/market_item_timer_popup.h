#pragma once

#include <memory>

#include "framework/popups/animated_popup.h"

class AbstractMarketItemUpgradeDetailsDisplay;
class Button;
class Converter;
class IMarketItem;
class Text;
class TimeConversionDisplay;
class UICurrencyDisplay;

/// The countdown of a delivery, which a video shortens and gems end. It closes once the delivery has been claimed.
class MarketItemTimerPopup : public Corvane::AnimatedPopup {
public:
    /// The player must own one to be offered the video, but it is not spent.
    static constexpr auto MARKET_TIMER_AD_WATCH_TOKEN_KEY = "candyAdWatchToken";

    struct Parts {
        Ref<Text> marketItemTitleText;
        Ref<UICurrencyDisplay> instantDeliveryCostDisplay;
        Ref<Text> speedUpText;
        Ref<Button> speedUpButton;
        Ref<TimeConversionDisplay> remainingTimeDisplay;
        Ref<AbstractMarketItemUpgradeDetailsDisplay> marketItemUpgradeDetailsDisplay;
    };

    explicit MarketItemTimerPopup(Parts parts) : parts(std::move(parts)) {}

    void DisplayMarketItem(std::shared_ptr<IMarketItem> item);
    void SpeedUpButtonPressed();
    void InstantDeliveryButtonPressed();

    void PopupClosed() override;

private:
    bool IsDeliveryGone() const;
    bool CanSpeedUp() const;
    void MarketItemTimerUpdated();
    void DecreaseMarketTimer();
    void CleanUp();

    Parts parts;
    std::shared_ptr<IMarketItem> marketItem;
    std::shared_ptr<Converter> marketItemConverter;
};
