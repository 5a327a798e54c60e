#pragma once

#include <memory>
#include <vector>

#include "content/core/currency_amount.h"
#include "framework/popups/animated_popup.h"

class AbstractMarketItemUpgradeDetailsDisplay;
class Button;
class IMarketItem;
class Text;
class UICurrencyDisplay;

/// Shows what an upgrade brings, what it costs and how long it takes, and hands the price to the market when the player
/// confirms. Its premium variant makes up for missing coins with gems.
class MarketItemPurchasePopup : public Corvane::AnimatedPopup {
public:
    struct Parts {
        Ref<Text> marketItemName;
        Ref<Text> deliveryTimeText;
        Ref<Button> purchaseButton;
        Ref<UICurrencyDisplay> currencyDisplay;
        Ref<AbstractMarketItemUpgradeDetailsDisplay> marketItemUpgradeDetailsDisplay;

        // The premium variant has these too.
        Ref<UICurrencyDisplay> softCurrencyDifferenceDisplay;
        Ref<SceneObject> currencyPlusDisplay;
        Ref<UICurrencyDisplay> hardCurrencyDifferenceDisplay;
        Ref<SceneObject> watchAndEarnShortcut;
    };

    explicit MarketItemPurchasePopup(Parts parts) : parts(std::move(parts)) {}

    void DisplayMarketItem(std::shared_ptr<IMarketItem> item);
    const std::shared_ptr<IMarketItem>& MarketItem() const { return marketItem; }
    const Ref<Button>& PurchaseButton() const { return parts.purchaseButton; }

    void HandleMarketUpgradeButtonPressed() { OnPurchaseMarketItemButtonPressed(marketItem, costs); }
    void HandleWatchAndEarnButtonPressed();

    /// Works the price out again, as the player may have gained coins or gems in a popup above this one.
    Routine ShowPopup() override;

    Event<const std::shared_ptr<IMarketItem>&, const std::vector<CurrencyAmount>&> OnPurchaseMarketItemButtonPressed;

private:
    void DisplayPrice();
    void DisplaySplitPrice();

    Parts parts;
    std::shared_ptr<IMarketItem> marketItem;
    std::vector<CurrencyAmount> costs;
};
