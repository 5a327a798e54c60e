/*
 * Plays the market from a tap on an item to its claimed delivery: buying takes coins, with gems
 * for what is missing, then a timer runs, and the claim raises the item's level. OpenAt picks the
 * row that the other helpers use, so a test calls it before TapRow or GemsToDeliver. Balances,
 * popup order, converters and reports are checked along the way, and some tests start the game
 * again to see what was saved. The last tests deal with the two lists and the slide between them.
 */
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "meta/market/delivery_time_text.h"
#include "meta/market/market_item_purchase_popup.h"
#include "shop_fixture.h"

namespace {

using State = MarketStorePopup::MarketState;

class Market : public ShopFixture, public testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        EXPECT_EQ(log.errors, IDs{});
        EXPECT_EQ(game->FailureCount(), 0);
    }

    /// Opens the market with the item's first level owned, and the item's row in view.
    void OpenAt(const std::string& id) {
        // The count owned is the item's level, so a level set before the call is kept.
        if (Data().GetInventoryItemCount(id) == 0) Data().SetInventoryItemCount(id, 1);
        market = Open(MarketStorePopupTemplate());
        // Here an appliance is told by the diner's prefix on its ID; other IDs are looked up among
        // the ingredients.
        const bool appliance = id.starts_with("diner_");
        // Sets the list without a slide, so the tap on the appliances button starts from a known
        // state.
        market->SetMarketStateImmediate(State::Ingredient);
        if (appliance) Tap("Button - Appliances");
        for (const auto& candidate :
             appliance ? market->ApplianceMarketItemDisplays() : market->IngredientMarketItemDisplays()) {
            // Spare rows can have no item, hence the test before its ID is read.
            if (candidate->MarketItem() && candidate->MarketItem()->MarketPurchaseID() == id) row = candidate;
        }
        ASSERT_TRUE(row);
        price = row->MarketItem()->GetPurchaseCost().Amount();
    }

    void TapRow() {
        game->Tap(row->Object());
        game->Wait(1);
    }

    // Asked anew at each call, because the cost falls as the delivery gets nearer.
    int64_t GemsToDeliver() { return Data().GetMarketTimerInstantBuyCost(*row->MarketItem()).Amount(); }

    Ref<MarketStorePopup> market;
    Ref<AbstractMarketItemDisplay> row;
    int64_t price = 0;
};

TEST_F(Market, AnIngredientIsPaidForOnceAndUpgradedByItsClaim) {
    OpenAt("egg");
    // Coins for three purchases, so that a second payment would go through and show in the
    // balance.
    SetBalance(3 * price, 7);
    TapRow();
    // Held before the tap, so that the popup can still be called after the tap has begun to close
    // it.
    const auto popup = Corvane::ServiceLocator::Get<Corvane::PopupManager>()->GetCurrentPopup();
    game->Tap("Market_Purchase(Clone)/Panel/Buttons/Button - Buy");
    // A second press straight after the first, which must neither pay nor order again.
    popup.As<MarketItemPurchasePopup>()->HandleMarketUpgradeButtonPressed();
    game->Wait(1);
    EXPECT_EQ(Balance(), Purse(2 * price, 7));
    // Paying only starts the delivery; the level rises from 1 to 2 with the claim.
    EXPECT_EQ(Data().GetInventoryItemCount("egg"), 1);

    game->Skip(3600);
    OpenDeliveries();
    Tap("Button - Claim");
    EXPECT_EQ(game->PopupIDs(), IDs{"Store_Market"});

    Start();
    EXPECT_EQ(Balance(), Purse(2 * price, 7));
    EXPECT_EQ(Data().GetInventoryItemCount("egg"), 2);
    EXPECT_FALSE(Data().HasConverter("egg"));
    EXPECT_EQ(Data().GetMetric("UpgradedIngredient"), 1u);
    const auto events = AnalyticsEvents("upgrade");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Get<int64_t>("level"), 1);
    EXPECT_EQ(events[0].Get<int64_t>("amount"), price);
    EXPECT_EQ(GemReports(), IDs{});
}

TEST_F(Market, AnApplianceIsSpedUpByAVideoDeliveredForGemsAndClaimed) {
    // Level 2 of 3, so that this one delivery brings the item to its last level.
    Data().SetInventoryItemCount("diner_blender", 2);
    OpenAt("diner_blender");
    SetBalance(price, 100);
    TapRow();
    Tap("Button - Buy");
    // With a delivery under way the same row opens the timer instead of the purchase.
    TapRow();
    ASSERT_EQ(game->PopupIDs().back(), "Market_Timer");

    const int64_t gemsBeforeVideo = GemsToDeliver();
    Data().SetInventoryItemCount("candyAdWatchToken", 0);
    game->RunFrames(2);
    EXPECT_FALSE(game->CanTap("Button - Speed Up"));
    Data().SetInventoryItemCount("candyAdWatchToken", 1);
    Tap("Button - Speed Up");
    game->Wait(10);
    Tap("Button - Close");
    const int64_t gems = GemsToDeliver();
    // Gems are counted by the minute: a speed-up of 1800 seconds would take 30 off the cost.
    EXPECT_EQ(gems, gemsBeforeVideo - Data().GetMarketTimerSpeedUpTime(*row->MarketItem()) / 60);
    EXPECT_EQ(Data().GetInventoryItemCount("candyAdWatchToken"), 1);

    Tap("Button - Deliver");
    EXPECT_EQ(game->PopupIDs(), IDs{"Store_Market"});
    OpenDeliveries();
    Tap("Button - Claim");
    TapRow();
    EXPECT_EQ(game->PopupIDs(), IDs{"Store_Market"}) << "An item at its last level sells nothing.";
    EXPECT_EQ(TextAt("Maxed/Label"), "Maxed");

    Start();
    EXPECT_EQ(Balance(), Purse(0, 100 - gems));
    EXPECT_EQ(Data().GetInventoryItemCount("diner_blender"), 3);
    EXPECT_EQ(Data().GetMetric("UpgradedAppliance"), 1u);
}

TEST_F(Market, TheTimerClosesWhenItsDeliveryIsClaimedAboveIt) {
    OpenAt("diner_griddle");
    SetBalance(price, 0);
    TapRow();
    Tap("Button - Buy");
    TapRow();
    game->Skip(3600);
    OpenDeliveries();
    // The IDs run from the bottom popup to the top one, so the claim is made above the open timer.
    ASSERT_EQ(game->PopupIDs(), (IDs{"Store_Market", "Market_Timer", "Market_Delivery"}));
    Tap("Button - Claim");
    EXPECT_EQ(game->PopupIDs(), IDs{"Store_Market"});
}

TEST_F(Market, APriceThatCannotBePaidOffersGemsWhichThenMakeUpForCoins) {
    const int64_t gemWorth = Data().HardToSoftConversion();
    OpenAt("diner_griddle");
    // The coins fall short by one more than a gem is worth, so the price rounds up to 2 gems and
    // the single gem owned is not enough. If a gem is worth 10 and the price is 100, there are 89
    // coins and 11 are missing.
    SetBalance(price - gemWorth - 1, 1);
    TapRow();
    EXPECT_EQ(TextAt("Price/Gems/Label"), "2");
    Tap("Button - Watch");
    EXPECT_EQ(game->PopupIDs().back(), "Watch_And_Earn_Popup");
    Tap("Button - Close");
    Tap("Button - Buy");
    ASSERT_EQ(game->PopupIDs(), (IDs{"Store_Market", "Market_Purchase_Premium", "Offer_Shop"}));
    // The failed purchase takes nothing, not even the coins that were there.
    EXPECT_EQ(Balance(), Purse(price - gemWorth - 1, 1));
    EXPECT_FALSE(Data().HasConverter("diner_griddle"));

    Tap("Product - gems_1/Button - Buy");
    Tap("Button - Confirm");
    EXPECT_FALSE(game->CanTap("Button - Watch"));
    Tap("Button - Buy");
    // Two gems turn into more coins than were missing, and the rest stays. In the example above,
    // 89 + 20 - 100 leaves 9, which is gemWorth - 1.
    EXPECT_EQ(Balance(), Purse(gemWorth - 1, 19));
    EXPECT_TRUE(Data().HasConverter("diner_griddle"));
    EXPECT_EQ(GemReports(), IDs{"MarketPurchase diner_griddle 2"});
}

TEST_F(Market, CoinsGainedUnderASplitPricePayAllOfItAndNoGemsAreReported) {
    OpenAt("egg");
    SetBalance(0, 0);
    TapRow();
    Tap("Button - Buy");
    // The coins arrive while the split price is still open below the shop, so the price has to be
    // worked out again at the next press.
    SetBalance(price, 0);
    Tap("Button - Close");
    Tap("Button - Buy");
    EXPECT_EQ(Balance(), Purse(0, 0));
    EXPECT_TRUE(Data().HasConverter("egg"));
    EXPECT_EQ(GemReports(), IDs{});
}

TEST_F(Market, OnlySeenItemsTakeRows) {
    // Only the first node's items count as seen, which leaves rows at the end with nothing to
    // show.
    Data().DetermineSeenItems({Data().CurrentWorld()->WorldNodes().front()});
    market = Open(MarketStorePopupTemplate());
    const auto& rows = market->IngredientMarketItemDisplays();
    EXPECT_TRUE(rows.front()->Object().IsActiveSelf());
    EXPECT_FALSE(rows.back()->Object().IsActiveSelf());
    for (const auto& shown : rows) {
        if (!shown->MarketItem()) continue;
        EXPECT_TRUE(Data().SeenIngredientsInWorld().contains(shown->MarketItem()->MarketDisplayID()));
    }
}

TEST_F(Market, EveryRequestForAListIsAnsweredOnce) {
    OpenAt("egg");
    std::vector<State> opened;
    market->OnMarketStateOpen.Add(this, [&](Ref<MarketStorePopup>, State state) { opened.push_back(state); });

    market->SetStateToIngredient();
    market->SetStateToAppliance();
    // The list already in view answers at once; the other answers only when its slide is done.
    EXPECT_EQ(opened, std::vector{State::Ingredient});
    game->Wait(1);
    EXPECT_EQ(opened, (std::vector{State::Ingredient, State::Appliance}));

    opened.clear();
    market->SetStateToIngredient();
    game->RunFrames(3);
    // Asked for three frames into the slide, this request is dropped and not kept for later.
    market->SetStateToAppliance();
    game->Wait(1);
    EXPECT_EQ(opened, std::vector{State::Ingredient}) << "A slide cannot be turned round.";
    EXPECT_TRUE(game->CanTap("Ingredients/Shelf/Item 1"));
}

TEST_F(Market, AWideScreenShowsOnlyTheListInView) {
    // Starts again at this size, as SetUp has already started the game at the default one.
    Start(2560, 1080);
    Open(MarketStorePopupTemplate());
    EXPECT_TRUE(game->CanTap("Ingredients/Shelf/Item 1"));
    EXPECT_FALSE(game->CanTap("Appliances/Shelf/Item 1"));
    Tap("Button - Appliances");
    EXPECT_TRUE(game->CanTap("Appliances/Shelf/Item 1"));
    EXPECT_FALSE(game->CanTap("Ingredients/Shelf/Item 1"));

    // A press while the shelves slide moves nothing, and the slide still ends with only its list in view.
    game->Tap("Button - Ingredients");
    game->RunFrames(3);
    game->Tap("Button - Appliances");
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("Ingredients/Shelf/Item 1"));
    // Later items are tried as well, since a shelf that stopped part of the way could leave just
    // those in view.
    for (const char* item : {"Item 1", "Item 2", "Item 3"}) {
        EXPECT_FALSE(game->CanTap(std::string("Appliances/Shelf/") + item)) << item;
    }
}

TEST_F(Market, DeliveryTimesAreWholeMinutes) {
    // Seconds are rounded down to minutes, so 119 gives 1, and the plural begins at 2.
    for (const auto& [seconds, text] : {std::pair{59, "0 min"}, {119, "1 min"}, {120, "2 mins"}}) {
        EXPECT_EQ(DeliveryTimeText(seconds), text);
    }
}

} // namespace
