#pragma once

#include "meta/market/market_store_popup.h"
#include "tutorials/special/special_tutorial_controller.h"

/// Has the player buy one ingredient upgrade and one appliance upgrade. What cannot be bought for coins now is left
/// out.
class MarketTutorialController final : public SpecialTutorialController {
public:
    static constexpr auto ID = "MarketTutorial";
    static constexpr auto STEP_1_DIALOGUE = "step1Dialogue";
    static constexpr auto PURCHASE_INGREDIENT_DIALOGUE = "purchaseIngredientDialogue";
    static constexpr auto PURCHASE_APPLIANCE_DIALOGUE = "purchaseApplianceDialogue";
    static constexpr auto PURCHASE_BUTTON_SCALE = "purchaseButtonScale";
    static constexpr auto DISPLAY_HIGHLIGHT_SCALE = "displayHighlightScale";
    static constexpr auto FORCED_INGREDIENT_PURCHASE_KEY = "forcedIngredient";
    static constexpr auto FORCED_APPLIANCE_PURCHASE_KEY = "forcedAppliance";
    /// Lets a run that was cut short between the two purchases go straight to the second.
    static constexpr auto INGREDIENT_PURCHASE_COMPLETE = "marketTutorialIngredientComplete";

    explicit MarketTutorialController(Ref<Button> marketButton)
        : SpecialTutorialController(ID), marketButton(std::move(marketButton)) {}

private:
    using MarketState = MarketStorePopup::MarketState;

    Routine Script() override;
    Routine BuyIngredient();
    Routine BuyAppliance();
    /// Points at the row, and then at the purchase button of its popup, until that has closed again.
    Routine OfferPurchase(Ref<AbstractMarketItemDisplay> row, Action onPurchase);
    Routine ShowList(MarketState list);
    Ref<AbstractMarketItemDisplay> FindRowToBuy(const MarketStorePopup::Rows& rows, std::string_view key) const;

    Ref<Button> marketButton;
    Ref<MarketStorePopup> marketPopup;
};
