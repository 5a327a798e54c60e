/*
 * Shows one parcel for each delivered item it can draw and applies the deliveries when the player
 * claims them. DisplayMarketItem keeps the items, and Claim looks up their converters, runs each
 * and removes it.
 */
#include "meta/market/market_item_reward_popup.h"

#include <ranges>

#include "app/audio/audio_manager.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "engine/core/log.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"

void MarketItemRewardPopup::DisplayMarketItem(std::vector<std::shared_ptr<IMarketItem>> items) {
    marketItems = std::move(items);
    for (const auto& item : marketItems) AddDisplay(item);
}

void MarketItemRewardPopup::AddDisplay(const std::shared_ptr<IMarketItem>& item) {
    const Ref<SceneObject> area = parts.marketItemRewardDisplayArea;
    // Only the form without a level writes the name, but the parcel holds the level that the player lacks.
    const int64_t deliveredLevel = item->PowerLevel() + 2;
    if (const auto ingredient = std::dynamic_pointer_cast<IngredientData>(item)) {
        const auto display = parts.ingredientDisplayTemplate.Instantiate(area);
        display->DisplayIngredient(ingredient);
        // A PowerLevel() of -1, an item not yet bought, gives level 1 here, the same level that
        // the market place pictures.
        display->DisplayIngredient(ingredient, deliveredLevel);
    } else if (const auto appliance = std::dynamic_pointer_cast<ApplianceData>(item)) {
        const auto display = parts.applianceDisplayTemplate.Instantiate(area);
        display->DisplayAppliance(appliance);
        display->DisplayAppliance(appliance, deliveredLevel);
    } else {
        // An item of neither kind gets no parcel, but it stays in marketItems and is still claimed
        // with the rest.
        Log::Error("No market item display popup could be generate for the market item: {0}", item->MarketName());
    }
}

void MarketItemRewardPopup::Claim() {
    const auto data = Corvane::ServiceLocator::Get<DataManager>();
    // Emptying the list while reading it means that a second press, before the popup has closed,
    // has no items left to claim.
    const auto deliveries = data->GetConvertersFromMarketItems(std::exchange(marketItems, {}));
    for (const auto& delivery : deliveries | std::views::reverse) {
        // Conversion comes first, as it hands over the upgrade and needs the converter that the
        // next line removes.
        delivery->Convert(1);
        data->RemoveConverter(delivery);
    }
    PlaySFX("sfx/upgrade");
    CloseOnceOnTop();
}
