/*
 * Fills one market place from an item, choosing between a sale, a running delivery and the maxed
 * mark by what the item and its converter report at that moment. The base class sets the shared
 * parts and leaves the picture to its subclasses through DisplayPicture. The choice of tag isn't
 * updated by itself, so Refresh has to run after the item's state changes.
 */
#include "meta/market/market_item_display.h"

#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "engine/text/text.h"
#include "framework/widgets/displays.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"
#include "meta/displays/time_conversion_display.h"
#include "meta/displays/ui_currency_display.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"

void AbstractMarketItemDisplay::DisplayMarketItem(std::shared_ptr<IMarketItem> item) {
    marketItem = std::move(item);
    // A null item is stored before this return, so MarketItem() reports a spare place while the
    // parts keep what they last showed.
    if (!marketItem) return;

    const auto delivery = Corvane::ServiceLocator::Get<DataManager>()->GetConverter(marketItem->MarketPurchaseID());
    const bool onItsWay = delivery && delivery->CanProduce();
    // A delivery rules out a sale, so at most one of the four tags below is shown.
    const bool forSale = !onItsWay && marketItem->CanBePurchased();
    // PowerLevel() counts from -1 here: -1 gives level 0 and the buy tag, 0 gives level 1 and the
    // upgrade tag. The picture is drawn one level further on.
    const int64_t level = marketItem->PowerLevel() + 1;

    parts.buyButton->SetActive(forSale && level == 0);
    parts.upgradeButton->SetActive(forSale && level > 0);
    parts.speedUpButton->SetActive(onItsWay);
    parts.maxedGraphic->SetActive(!onItsWay && !forSale);
    parts.loadingIcon->SetActive(false);

    parts.remainingTimeDisplay->Cleanup();
    if (onItsWay) parts.remainingTimeDisplay->Setup(delivery);
    if (forSale) {
        for (const auto& price : parts.currencyDisplays) price->DisplayCurrencyAmount(marketItem->GetPurchaseCost());
    }

    parts.name->SetText(marketItem->MarketName());
    parts.currentUpgradeLevel->SetCount(level);
    DisplayPicture(level + 1);
}

void AbstractMarketItemDisplay::PlayUpgradeEffect() {
    parts.upgradeAnimator->Trigger(TRIGGER_UPGRADEFX);
}

void AbstractMarketItemDisplay::SetRecommendationBanner(bool shown) {
    if (parts.recommendationBanner) parts.recommendationBanner->SetActive(shown);
}

ApplianceMarketItemDisplay::ApplianceMarketItemDisplay(Parts parts, Ref<UIApplianceDisplay> applianceDisplay)
    : AbstractMarketItemDisplay(std::move(parts)), applianceDisplay(std::move(applianceDisplay)) {}

void ApplianceMarketItemDisplay::DisplayPicture(int64_t level) {
    // The cast gives null for an item of another kind, so a place must be given items that match
    // its own display.
    applianceDisplay->DisplayAppliance(std::dynamic_pointer_cast<ApplianceData>(MarketItem()), level);
}

IngredientMarketItemDisplay::IngredientMarketItemDisplay(Parts parts, Ref<UIIngredientDisplay> ingredientDisplay)
    : AbstractMarketItemDisplay(std::move(parts)), ingredientDisplay(std::move(ingredientDisplay)) {}

void IngredientMarketItemDisplay::DisplayPicture(int64_t level) {
    ingredientDisplay->DisplayIngredient(std::dynamic_pointer_cast<IngredientData>(MarketItem()), level);
}
