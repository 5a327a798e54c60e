#pragma once

#include <memory>
#include <vector>

#include "content/core/currency_amount.h"
#include "engine/scene/template.h"
#include "framework/animation/tweens.h"
#include "meta/market/market_item_display.h"
#include "meta/store/abstract_store_popup.h"

class Button;
class MarketItemPurchasePopup;
class MarketItemTimerPopup;

/// The market, where the current world's ingredients and appliances are upgraded. Its two lists lie side by side and
/// slide into view. A purchase only starts a delivery: `MarketItemRewardPopup` hands the upgrade over.
class MarketStorePopup : public AbstractStorePopup {
public:
    static constexpr auto SFX_UPGRADE = "SFX/chime";
    static constexpr auto ANALYTICS_PURCHASE_AREA_ID = "MarketPurchase";

    enum class MarketState { Ingredient, Appliance };

    using ItemPtr = std::shared_ptr<IMarketItem>;
    using Rows = std::vector<Ref<AbstractMarketItemDisplay>>;

    /// One of the two lists, with the popups that its rows open.
    struct ItemList {
        Rows rows;
        /// What holds the rows. It is hidden while another list is in view, so that a wide screen shows none of it.
        Ref<SceneObject> cabinet;
        /// Brings this list into view, and is hidden while it is.
        Ref<Button> switchButton;
        Ref<SceneObject> notificationIcon;
        Template<MarketItemPurchasePopup> purchasePopup;
        /// For a player who lacks the coins.
        Template<MarketItemPurchasePopup> premiumPurchasePopup;
        Template<MarketItemTimerPopup> timerPopup;
    };

    /// The tween's start shows the ingredients and its end the appliances.
    MarketStorePopup(ItemList ingredients, ItemList appliances, Ref<Corvane::TweenPosition> tweenPositioner);

    /// With `adjustLandingPage` it also turns to the list that has something to recommend.
    void PopulateMarketItems(bool adjustLandingPage);
    void Refresh() { PopulateMarketItems(false); }

    MarketState CurrentMarketState() const { return currentMarketState; }
    /// Asking for the list in view, or during a slide, moves nothing but still raises `OnMarketStateOpen`.
    void SetMarketState(MarketState newState);
    void SetMarketStateImmediate(MarketState newState);
    void SetStateToAppliance() { SetMarketState(MarketState::Appliance); }
    void SetStateToIngredient() { SetMarketState(MarketState::Ingredient); }

    /// Spare rows included.
    const Rows& IngredientMarketItemDisplays() const { return ingredients.rows; }
    const Rows& ApplianceMarketItemDisplays() const { return appliances.rows; }
    Ref<AbstractMarketItemDisplay> GetIngredientSlotWithInstance(const ItemPtr& item) const;
    Ref<AbstractMarketItemDisplay> GetApplianceSlotWithInstance(const ItemPtr& item) const;
    const Ref<Button>& SwitchToApplianceMarketButton() const { return appliances.switchButton; }

    void HandlePremiumCurrencyIconSelected();

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;
    void PopupClosed() override;

    /// A list has come into view.
    Event<Ref<MarketStorePopup>, MarketState> OnMarketStateOpen;

private:
    /// Null for an item that is neither an ingredient nor an appliance.
    const ItemList* ListOf(const IMarketItem& item) const;
    void HandleMarketItemButtonPressed(const ItemPtr& item);
    void GenerateMarketItemTimerPopup(const ItemPtr& item);
    void GenerateMarketItemPurchasePopup(const ItemPtr& item);
    void AttemptToPurchaseMarketItem(const ItemPtr& item, const std::vector<CurrencyAmount>& costs);
    void RecordUpgrade(const ItemPtr& item, const CurrencyAmount& price);

    void EnterState(MarketState newState);
    void ShowOnlyListInView();
    void StopWaitingForSlide();
    void HandleSlideComplete();

    ItemList ingredients;
    ItemList appliances;
    Ref<Corvane::TweenPosition> tweenPositioner;
    Ref<MarketItemPurchasePopup> marketItemPurchasePopup;
    MarketState currentMarketState = MarketState::Ingredient;
    bool changingMarkets = false;
};

Template<MarketStorePopup> MarketStorePopupTemplate();
