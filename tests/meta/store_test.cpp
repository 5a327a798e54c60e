/*
 * Buys from the premium store and from the offers that appear when something is lacking, then
 * checks the purse, the inventory and the reports. Start boots the game and must come before any
 * tap; a second Start reads what the first run saved. Changed content has to be in place before
 * Start. Real money goes through a confirmation, while gems are spent by the tap on Buy itself.
 */
#include "app/pn_utils.h"
#include "engine/ui/controls/button.h"
#include "meta/store/premium_store_popup.h"
#include "meta/store/product_buttons.h"
#include "shop_fixture.h"

namespace {

// TearDown reads the driver's failures as well as the log, so each test has to call Start.
class Shopping : public ShopFixture, public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(log.errors, IDs{});
        EXPECT_EQ(game->FailureCount(), 0);
    }

    void Buy(const std::string& productID) { Tap("Product - " + productID + "/Button - Buy"); }
    // Asks only whether the button can be tapped now, without waiting as Buy does.
    bool Offers(const std::string& productID) { return game->CanTap("Product - " + productID + "/Button - Buy"); }
};

TEST_F(Shopping, RealMoneyGrantsOnlyWhenConfirmed) {
    Start();
    SetBalance(0, 5);
    PNUtils::OpenPremiumStore(PremiumStoreState::Gems);
    // Cancelling must leave the purse at 5 gems and the product free to be bought again.
    Buy("gems_2");
    Tap("Button - Cancel");
    EXPECT_EQ(Balance(), Purse(0, 5));
    Buy("gems_2");
    Tap("Button - Confirm");

    Start();
    // The 65 gems bought join the 5 already there. The event reports both the gems bought and the
    // balance after them.
    EXPECT_EQ(Balance(), Purse(0, 70));
    const auto events = AnalyticsEvents("in_app_purchase");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Get<double>("gross_revenue"), 2.99);
    EXPECT_EQ(events[0].Get<std::string>("gems_purchased"), "65");
    EXPECT_EQ(events[0].Get<std::string>("balance_gems"), "70");
}

TEST_F(Shopping, TheFeaturedBundleGrantsEverythingAndLeavesTheShelf) {
    Start();
    SetBalance(0, 0);
    Open(PremiumStorePopupTemplate());
    Buy("starterbundle1");
    Tap("Button - Confirm");
    EXPECT_EQ(Balance(), Purse(0, 60));
    EXPECT_EQ(Data().GetInventoryItemCount("PowerUp_NoBurn"), 2);
    EXPECT_TRUE(Data().HasInfiniteLives());
    // The bundle must be gone from the store that is still open, not just at the next opening.
    EXPECT_FALSE(Offers("starterbundle1"));

    Buy("bundle_cook");
    Tap("Button - Confirm");
    // The second bundle brings 110 gems on top of the 60.
    EXPECT_EQ(Balance(), Purse(0, 170));
}

TEST_F(Shopping, PowerUpsCostGemsAndLackingThemBringsTheOffer) {
    Start();
    SetBalance(0, 15);
    Open(PremiumStorePopupTemplate());
    Tap("Tab - Power-ups");
    EXPECT_FALSE(Offers("bundle_cook"));
    // The first purchase takes 10 of the 15 gems. The second finds only 5, so it opens the gem
    // offer and neither takes nor reports anything.
    Buy("no_burn_3");
    Buy("no_burn_3");
    EXPECT_EQ(game->PopupIDs(), (IDs{"Store_Premium", "Offer_Shop"}));
    EXPECT_EQ(Balance(), Purse(0, 5));
    EXPECT_EQ(Data().GetInventoryItemCount("PowerUp_NoBurn"), 3);
    EXPECT_EQ(GemReports(), IDs{"StorePurchase no_burn_3 10"});
}

TEST_F(Shopping, AnOfferSellsOnceHoweverManyFingersPressIt) {
    Start();
    SetBalance(0, 30);
    Data().TrySatisfyingDesire("PowerUp_NoBurn");
    game->WaitUntilTappable("Product - no_burn_3/Button - Buy");
    // Both clicks go straight to the same button with no frame between them, before the offer can
    // close. A second sale would leave 10 gems instead of 20, and 6 power-ups instead of 3.
    const auto buy = game->FindTappable("Product - no_burn_3/Button - Buy")->object->GetComponent<Button>();
    buy->OnClick();
    buy->OnClick();
    game->Wait(1.5);
    EXPECT_EQ(game->PopupIDs(), IDs{});
    EXPECT_EQ(Balance(), Purse(0, 20));
    EXPECT_EQ(Data().GetInventoryItemCount("PowerUp_NoBurn"), 3);
}

TEST_F(Shopping, AButtonGivenAProductIDShowsThatProduct) {
    Start();
    const auto button = FindProductButtonTemplate("GemProductButton").Instantiate(SceneObject::Create("Shelf"));
    // The same button is given two products in turn, so the second must replace the first.
    for (const std::string id : {"gems_3", "gems_5"}) {
        button->DisplayProductData(id);
        EXPECT_EQ(button->ProductData()->ID(), id);
    }
}

TEST_F(Shopping, AProductWithoutThePayoutOfItsButtonIsLeftOut) {
    // Both products ask for the gem button, but the first pays a power-up. It is left out and
    // reported once, while the second, which does pay gems, shows that the rest of the offer still
    // stands.
    ReplaceContent("products.json", R"({"productData": [
        {"id": "gems_1", "type": "RealMoney", "group": "PremiumCurrency", "productId": "pantoro.gems_1",
         "products": [{"id": "PowerUp_NoBurn", "amount": 1}],
         "shopDisplay": {"assetBundle": "meta", "fileAddress": "GemProductButton"}},
        {"id": "gems_3", "type": "RealMoney", "group": "PremiumCurrency", "productId": "pantoro.gems_3",
         "products": [{"id": "hard_currency", "amount": 1}],
         "shopDisplay": {"assetBundle": "meta", "fileAddress": "GemProductButton"}}]})");
    Start();
    Data().TrySatisfyingDesire("hard_currency");
    game->Wait(1);
    EXPECT_FALSE(Offers("gems_1"));
    EXPECT_TRUE(Offers("gems_3"));
    EXPECT_EQ(log.Count("gems_1 lacks the payout"), 1);
    log.errors.clear();
}

TEST_F(Shopping, TheLivesOfferStaysUntilItIsPaid) {
    Start();
    // One gem short of the price of 10.
    SetBalance(0, 9);
    Data().SetInventoryItemCount("lives", 0);
    Data().TrySatisfyingDesire("lives");
    Tap("Button - Buy");
    EXPECT_EQ(game->PopupIDs(), (IDs{"Offer_Lives", "Offer_Shop"}));
    Buy("gems_1");
    Tap("Button - Confirm");
    // The lives offer has waited beneath the gem offer. The 9 gems and the 20 bought, less the
    // price of 10, leave the 19 that the next run finds.
    Tap("Button - Buy");
    EXPECT_EQ(game->PopupIDs(), IDs{});

    Start();
    EXPECT_EQ(Balance(), Purse(0, 19));
    EXPECT_EQ(Data().GetInventoryItemCount("lives"), 5);
    EXPECT_EQ(GemReports(), IDs{"Lives lives 10"});

    // While lives are unlimited, wanting one must bring no offer.
    Data().AddInfiniteLiveTime(60);
    Data().TrySatisfyingDesire("lives");
    game->Wait(1);
    EXPECT_EQ(game->PopupIDs(), IDs{});
}

TEST_F(Shopping, TheBundleOfferMakesWayForTheStore) {
    Start();
    Data().ServeOffer("offer_welcome");
    Tap("Button - Store");
    // The offer has to close itself, or it would still be listed beside the store.
    EXPECT_EQ(game->PopupIDs(), IDs{"Store_Premium"});
    EXPECT_TRUE(Offers("bundle_cook"));
}

} // namespace
