/*
 * Leads the player from the market button through an ingredient purchase and then an appliance
 * purchase, each a nested coroutine. Script waits for the popup and keeps it in marketPopup, which
 * the other methods read, so they can run only after that. Each purchase looks up the row named in
 * the record and is left out when that row is absent or cannot be bought now.
 */
#include "tutorials/special/market_tutorial_controller.h"

#include "content/market/market_item.h"
#include "engine/ui/controls/button.h"
#include "meta/market/market_item_display.h"
#include "meta/market/market_item_purchase_popup.h"
#include "progression/data_manager.h"

namespace {

bool CanBeBoughtNow(const IMarketItem& item) {
    const auto data = Corvane::ServiceLocator::Get<DataManager>();
    return item.CanBePurchased() && !data->HasConverter(item.MarketPurchaseID()) &&
           data->HasSufficientCurrency({item.GetPurchaseCost()});
}

} // namespace

Routine MarketTutorialController::Script() {
    marketButton->Object().SetActive(true);
    Say(STEP_1_DIALOGUE);
    co_await Clicked(*marketButton);
    TMan().CloseDialogue();
    co_await Opened(&marketPopup);

    if (!Data().HasPlayerFlag(INGREDIENT_PURCHASE_COMPLETE)) co_await BuyIngredient();
    // Needed for runs that get here without the player's own switch to the appliances: the flag
    // was set already, or no ingredient row was found.
    co_await ShowList(MarketState::Appliance);
    co_await BuyAppliance();
}

Routine MarketTutorialController::BuyIngredient() {
    co_await ShowList(MarketState::Ingredient);
    const auto row = FindRowToBuy(marketPopup->IngredientMarketItemDisplays(), FORCED_INGREDIENT_PURCHASE_KEY);
    if (!row) co_return;
    Say(PURCHASE_INGREDIENT_DIALOGUE);
    co_await OfferPurchase(row, {this, [] { Data().SetPlayerFlag(INGREDIENT_PURCHASE_COMPLETE); }});

    Say(PURCHASE_APPLIANCE_DIALOGUE);
    co_await Clicked(*marketPopup->SwitchToApplianceMarketButton(), Scale(DISPLAY_HIGHLIGHT_SCALE));
    TMan().CloseDialogue();
    co_await Raised(marketPopup->OnMarketStateOpen);
}

Routine MarketTutorialController::BuyAppliance() {
    const auto row = FindRowToBuy(marketPopup->ApplianceMarketItemDisplays(), FORCED_APPLIANCE_PURCHASE_KEY);
    // An offer also ends when the popup is closed without buying. The loop then points at the same
    // row again, until the callback sets this.
    bool bought = false;
    // Declared after bought, so it is destroyed first; the callback tied to it writes to bought by
    // reference.
    const HandlerScope shopping;
    while (row && !bought) co_await OfferPurchase(row, {&shopping, [&bought] { bought = true; }});
}

Routine MarketTutorialController::OfferPurchase(Ref<AbstractMarketItemDisplay> row, Action onPurchase) {
    PointAt(row->Object(), Scale(DISPLAY_HIGHLIGHT_SCALE));
    co_await Raised(row->OnMarketItemButtonPressed);
    StandBy();
    TMan().CloseDialogue();

    Ref<MarketItemPurchasePopup> purchase;
    co_await Opened(&purchase);
    PointAt(purchase->PurchaseButton()->Object(), Scale(PURCHASE_BUTTON_SCALE));
    const HandlerScope listening;
    purchase->OnPurchaseMarketItemButtonPressed.Add(&listening, [onPurchase] {
        StandBy();
        onPurchase();
    });
    co_await Raised(purchase->OnPopupClosed);
}

Routine MarketTutorialController::ShowList(MarketState list) {
    // Set with |= below, so a later event for another list cannot turn it back to false.
    bool shown = false;
    const HandlerScope listening;
    // Subscribes before the state is set, because the event may be raised inside that call and a
    // wait begun afterwards would miss it.
    marketPopup->OnMarketStateOpen.Add(&listening,
                                       [&](Ref<MarketStorePopup>, MarketState open) { shown |= open == list; });
    marketPopup->SetMarketState(list);
    co_await WaitUntil([&shown] { return shown; });
}

Ref<AbstractMarketItemDisplay> MarketTutorialController::FindRowToBuy(const MarketStorePopup::Rows& rows,
                                                                      std::string_view key) const {
    const auto id = Lines().Get<std::string>(key);
    for (const auto& row : rows) {
        const auto& item = row->MarketItem();
        // The first row with the id decides. If its item cannot be bought, the search ends with
        // null and later rows are not tried.
        if (item && item->MarketPurchaseID() == id) return CanBeBoughtNow(*item) ? row : nullptr;
    }
    return nullptr;
}
