/*
 * Fills the market's two lists, slides between them and turns a pressed row into a purchase or a
 * look at its delivery. PopulateMarketItems decides what rows and dots show, and runs on opening,
 * after a purchase and when market timers are converted. A press leads through
 * HandleMarketItemButtonPressed to a popup, whose purchase event comes back to
 * AttemptToPurchaseMarketItem. currentMarketState already changes when a slide starts, while
 * changingMarkets says that OnMarketStateOpen is still owed for it.
 */
#include "meta/market/market_store_popup.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "framework/popups/popup_manager.h"
#include "meta/market/market_item_purchase_popup.h"
#include "meta/market/market_item_timer_popup.h"
#include "meta/store/store_manager.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;
using namespace PNConstants;

namespace {

using Rows = MarketStorePopup::Rows;

/// Gives the items that the player has seen a row each and hides the spare rows. The result is whether the player can
/// pay for an upgrade that is recommended.
template <class Item>
bool PopulateMarketItemDisplays(const OrderedSet<std::string>& seen, const Rows& rows, DataManager::List<Item> items,
                                const DataManager::List<Item>& recommended) {
    const auto data = ServiceLocator::Get<DataManager>();
    // Goes before the resize, because the nulls that it may append have no ID to ask for, and
    // unseen items would otherwise take up rows.
    std::erase_if(items, [&](const auto& item) { return !seen.contains(item->MarketDisplayID()); });
    // Makes one entry for each row. With 8 rows, 5 seen items get 3 nulls behind them, and of 10
    // the last 2 are dropped.
    items.resize(rows.size());

    bool canFollowAdvice = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& item = items[i];
        rows[i]->Object().SetActive(item != nullptr);
        rows[i]->DisplayMarketItem(item);
        // An item with an active converter gets no banner. The search comes first, so a spare
        // row's null is not dereferenced as long as the recommended items hold no null.
        const bool advised = std::ranges::count(recommended, item) > 0 && !data->HasActiveConverter(*item);
        rows[i]->SetRecommendationBanner(advised);
        // The dot asks for more than the banner: the item must be purchasable and its whole price
        // at hand. One such row is enough.
        canFollowAdvice |= advised && item->CanBePurchased() && data->HasSufficientCurrency({item->GetPurchaseCost()});
    }
    return canFollowAdvice;
}

// Compares pointers, so it finds a row only for the very instance that the row was given, not for
// an equal item.
Ref<AbstractMarketItemDisplay> FindRow(const Rows& rows, const MarketStorePopup::ItemPtr& item) {
    const auto row = std::ranges::find_if(rows, [&](const auto& candidate) { return candidate->MarketItem() == item; });
    return row == rows.end() ? nullptr : *row;
}

} // namespace

MarketStorePopup::MarketStorePopup(ItemList ingredients, ItemList appliances, Ref<TweenPosition> tweenPositioner)
    : ingredients(std::move(ingredients)),
      appliances(std::move(appliances)),
      tweenPositioner(std::move(tweenPositioner)) {}

void MarketStorePopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AbstractStorePopup::OnPopupWillOpen(manager);
    PopulateMarketItems(true);
    for (const ItemList* list : {&appliances, &ingredients}) {
        for (const auto& row : list->rows) {
            row->OnMarketItemButtonPressed.Add(this, &MarketStorePopup::HandleMarketItemButtonPressed);
        }
    }
    ServiceLocator::Get<DataManager>()->OnMarketTimersConvertedEvent.Add(this, &MarketStorePopup::Refresh);
    // PopulateMarketItems may have started a slide to the appliances, which needs both cabinets
    // visible until HandleSlideComplete hides one. Without a slide, the cabinet out of view has to
    // be hidden here.
    if (!changingMarkets) ShowOnlyListInView();
}

void MarketStorePopup::PopupClosed() {
    AbstractStorePopup::PopupClosed();
    for (const ItemList* list : {&appliances, &ingredients}) {
        for (const auto& row : list->rows) row->OnMarketItemButtonPressed.RemoveAll(this);
    }
    ServiceLocator::Get<DataManager>()->OnMarketTimersConvertedEvent.RemoveAll(this);
}

void MarketStorePopup::PopulateMarketItems(bool adjustLandingPage) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto world = data->CurrentWorld();
    if (!world) return;

    const bool ingredientDot =
        PopulateMarketItemDisplays(data->SeenIngredientsInWorld(), ingredients.rows, world->GetMarketIngredients(),
                                   world->GetRecommendedIngredients(DEFAULT_RECOMMENDED_INGREDIENT_AMOUNT));
    const bool applianceDot =
        PopulateMarketItemDisplays(data->SeenAppliancesInWorld(), appliances.rows, world->GetMarketAppliances(),
                                   world->GetRecommendedAppliances(DEFAULT_RECOMMENDED_APPLIANCE_COUNT));
    // The appliances come first only when they alone have affordable advice; with dots on both
    // lists or on neither, the ingredients do. Refresh passes false, so a purchase does not pull
    // the player to another list.
    if (adjustLandingPage && !TutorialManager::InTutorial()) {
        SetMarketState(applianceDot && !ingredientDot ? MarketState::Appliance : MarketState::Ingredient);
    }
    ingredients.notificationIcon->SetActive(ingredientDot);
    appliances.notificationIcon->SetActive(applianceDot);
}

Ref<AbstractMarketItemDisplay> MarketStorePopup::GetIngredientSlotWithInstance(const ItemPtr& item) const {
    return FindRow(ingredients.rows, item);
}

Ref<AbstractMarketItemDisplay> MarketStorePopup::GetApplianceSlotWithInstance(const ItemPtr& item) const {
    return FindRow(appliances.rows, item);
}

void MarketStorePopup::HandlePremiumCurrencyIconSelected() {
    PNUtils::OpenPremiumStore(PremiumStoreState::Gems);
}

const MarketStorePopup::ItemList* MarketStorePopup::ListOf(const IMarketItem& item) const {
    if (dynamic_cast<const ApplianceData*>(&item)) return &appliances;
    return dynamic_cast<const IngredientData*>(&item) ? &ingredients : nullptr;
}

void MarketStorePopup::HandleMarketItemButtonPressed(const ItemPtr& item) {
    // The converter is looked for first, so an item under delivery opens its timer even if it
    // could be bought as well. With neither, the press does nothing.
    if (ServiceLocator::Get<DataManager>()->HasConverter(item->MarketPurchaseID())) {
        GenerateMarketItemTimerPopup(item);
    } else if (item->CanBePurchased()) {
        GenerateMarketItemPurchasePopup(item);
    }
}

void MarketStorePopup::GenerateMarketItemTimerPopup(const ItemPtr& item) {
    const ItemList* list = ListOf(*item);
    if (!list) return Log::Error("No timer popup could be generate for the market item: {0}", item->MarketName());
    ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(list->timerPopup)->DisplayMarketItem(item);
}

void MarketStorePopup::GenerateMarketItemPurchasePopup(const ItemPtr& item) {
    const ItemList* list = ListOf(*item);
    if (!list) return Log::Error("No purchase popup could be generate for the market item: {0}", item->MarketName());
    const bool canPay = ServiceLocator::Get<DataManager>()->HasSufficientCurrency({item->GetPurchaseCost()});
    const auto& popupTemplate = canPay ? list->purchasePopup : list->premiumPurchasePopup;
    marketItemPurchasePopup = ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(popupTemplate);
    marketItemPurchasePopup->DisplayMarketItem(item);
    marketItemPurchasePopup->OnPurchaseMarketItemButtonPressed.Add(this,
                                                                   &MarketStorePopup::AttemptToPurchaseMarketItem);
}

void MarketStorePopup::AttemptToPurchaseMarketItem(const ItemPtr& item, const std::vector<CurrencyAmount>& costs) {
    const auto data = ServiceLocator::Get<DataManager>();
    // Kept from before the payment and the new converter, so that neither can change the price
    // that is recorded. What the player really pays is in the costs.
    const CurrencyAmount price = item->GetPurchaseCost();
    // A failed payment leaves the popup open and still subscribed, so the player can press again.
    if (!data->MakePurchase(costs)) return;
    // Comes off before the popup starts to close, so that another press meanwhile cannot pay
    // twice.
    marketItemPurchasePopup->OnPurchaseMarketItemButtonPressed.RemoveAll(this);

    data->AddMarketItemConverter(*item);
    RecordUpgrade(item, price);
    for (const CurrencyAmount& paid : costs)
        ReportGemsSpent(ANALYTICS_PURCHASE_AREA_ID, item->MarketPurchaseID(), paid);

    // The list cannot be null here, since GenerateMarketItemPurchasePopup opens nothing for an
    // item without one.
    if (const auto row = FindRow(ListOf(*item)->rows, item)) row->PlayUpgradeEffect();
    marketItemPurchasePopup->ClosePopup();
    Refresh();
    PlaySFX(SFX_UPGRADE);
}

void MarketStorePopup::RecordUpgrade(const ItemPtr& item, const CurrencyAmount& price) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto analytics = ServiceLocator::Get<PNAnalyticsManager>();
    const std::string& id = item->MarketPurchaseID();
    // The purchase has only added a converter, so the count is still the level owned: going from
    // level 1 to 2 reports 1.
    const int64_t levelBeforeDelivery = data->GetInventoryItemCount(id);
    if (ListOf(*item) == &appliances) {
        analytics->SendApplianceUpgradedEvent(id, levelBeforeDelivery, price);
        data->AdvanceMetric(UPGRADE_APPLIANCE_METRIC);
    } else {
        analytics->SendIngredientUpgradedEvent(id, levelBeforeDelivery, price);
        data->AdvanceMetric(UPGRADE_INGREDIENT_METRIC);
    }
}

void MarketStorePopup::SetMarketState(MarketState newState) {
    // During a slide any request ends here, even one for the other list. The slide's goal is
    // already the current state, so listeners hear of it now, and clearing the flag keeps
    // HandleSlideComplete from telling them again.
    if (newState == currentMarketState || changingMarkets) {
        // A slide under way still ends with only its list in view, but it is no longer awaited.
        changingMarkets = false;
        return OnMarketStateOpen(this, currentMarketState);
    }

    // The branch above can clear the flag while a slide runs on with its handler attached. That
    // handler must go before another is added, or one completion would be handled twice.
    StopWaitingForSlide();
    changingMarkets = true;
    ingredients.cabinet->SetActive(true);
    appliances.cabinet->SetActive(true);
    tweenPositioner->Play(newState == MarketState::Appliance);
    tweenPositioner->OnComplete.Add(this, &MarketStorePopup::HandleSlideComplete);
    PlaySFX("sfx/whoosh");
    EnterState(newState);
}

void MarketStorePopup::SetMarketStateImmediate(MarketState newState) {
    StopWaitingForSlide();
    const bool toEnd = newState == MarketState::Appliance;
    toEnd ? tweenPositioner->SetTweenToEnd() : tweenPositioner->SetTweenToStart();
    // A slide that is still running finds itself at its goal, and stops.
    tweenPositioner->Play(toEnd);
    // Read before EnterState overwrites the current state, which would make every jump look like
    // staying.
    const bool stays = newState == currentMarketState;
    EnterState(newState);
    ShowOnlyListInView();
    if (!stays) OnMarketStateOpen(this, newState);
}

void MarketStorePopup::EnterState(MarketState newState) {
    currentMarketState = newState;
    appliances.switchButton->Object().SetActive(newState != MarketState::Appliance);
    ingredients.switchButton->Object().SetActive(newState != MarketState::Ingredient);
}

void MarketStorePopup::StopWaitingForSlide() {
    changingMarkets = false;
    tweenPositioner->OnComplete.RemoveAll(this);
}

void MarketStorePopup::HandleSlideComplete() {
    // Read first, because StopWaitingForSlide clears the flag.
    const bool awaited = changingMarkets;
    StopWaitingForSlide();
    ShowOnlyListInView();
    if (awaited) OnMarketStateOpen(this, currentMarketState);
}

void MarketStorePopup::ShowOnlyListInView() {
    ingredients.cabinet->SetActive(currentMarketState == MarketState::Ingredient);
    appliances.cabinet->SetActive(currentMarketState == MarketState::Appliance);
}
