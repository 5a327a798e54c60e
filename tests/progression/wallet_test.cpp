/*
 * Drives the player's balances, items, lives, video views and shops through the data manager, and
 * checks what is left afterwards in balances, counts, metrics, listeners and the save. PassTime
 * moves the clock within a running game, while Restart begins the game again, later if given a
 * time, so what survives a restart must have been stored. Remote values have to be set before the
 * start or the wait that is to pick them up. The tests at the end start the services themselves,
 * which lets them prepare remote values first.
 */
#include "content/store/offer_data.h"
#include "framework/effects/particle_effects.h"
#include "progression/player/inventory.h"
#include "progression/progression_fixture.h"

using namespace Corvane;
using namespace testing;

namespace {

// Starts the services before the test body runs, so a remote value set in a body reaches the game
// only through a later wait or restart.
struct Wallet : ProgressionFixture {
    Wallet() { StartServices(); }
};

// Item counts may go below zero when they are removed outright, but currencies stop at 0. Candy
// runs 0, -3, 2, 1: TryUseItem refuses at 0 and changes nothing, and the last step is unheard
// because the listener is gone by then. The metrics still count it, giving 5 up and 3 + 1 = 4
// down.
TEST_F(Wallet, EveryChangeReachesItsListenersAndItsMetric) {
    std::vector<std::pair<int64_t, int64_t>> heard;
    const DataManager::CountListener listener(this,
                                              [&](int64_t now, int64_t before) { heard.emplace_back(now, before); });
    Data().AddInventoryUpdateListener("candy", listener);
    EXPECT_FALSE(Data().TryUseItem("candy"));
    Data().RemoveInventoryItem("candy", 3);
    Data().AddInventoryItems("candy", 5);
    Data().RemoveInventoryUpdateListener("candy", listener);
    Data().UseItem("candy");
    EXPECT_THAT(heard, ElementsAre(Pair(-3, 0), Pair(2, -3)));
    EXPECT_EQ(Data().GetMetric("candy_Increased"), 5u);
    EXPECT_EQ(Data().GetMetric("candy_Decreased"), 4u);

    Data().RemoveCurrency(SOFT, 500);
    Data().SetCurrency(HARD, -1);
    EXPECT_EQ(Balance(SOFT), 0);
    EXPECT_EQ(Balance(HARD), 0);
}

// A negative amount is treated as nothing to pay: the purchase succeeds and the balance stays at
// 10 instead of rising to 15.
TEST_F(Wallet, ANegativePriceNeitherPaysThePlayerNorFails) {
    Data().SetCurrency(HARD, 10);
    Data().RemoveCurrency(HARD, -5);
    EXPECT_EQ(Balance(HARD), 10);
    EXPECT_TRUE(Data().MakePurchase(DataManager::Cost{{HARD, -5}}));
    EXPECT_EQ(Balance(HARD), 10);
}

// The possible count is the room left divided by the amount and rounded up: with 4 held of 5 and 2
// at a time, 1 / 2 becomes 1, and the increase then ends at 5 rather than 6. Holding 7 of 5 gives
// -1, and the increase brings the count down to the limit. A huge limit is cut to INT32_MAX.
TEST_F(Wallet, AnIncreaseStopsAtItsLimit) {
    struct Case {
        int64_t held, amount, limit, possible, after;
    };
    for (const Case c :
         {Case{4, 2, 5, 1, 5}, Case{0, 2, 5, 3, 2}, Case{7, 2, 5, -1, 5}, Case{0, 1, INT64_MAX, INT32_MAX, 1}}) {
        SCOPED_TRACE(c.held);
        Inventory inventory;
        inventory.SetInventory("x", c.held);
        // "free" has no limit and so must not affect the count.
        EXPECT_EQ(inventory.GetPossibleInventoryIncreasesCount({{"x", c.amount}, {"free", 1}}, {{"x", c.limit}}),
                  c.possible);
        inventory.IncreaseInventoryToLimits({{"x", c.amount}}, {{"x", c.limit}});
        EXPECT_EQ(inventory.GetItemCount("x"), c.after);
    }
    // The merged sum -5 + 3 = -2 is raised to 0, but "b", which the second set lacks, keeps its
    // -5.
    EXPECT_EQ(Inventory::MergeInventories(ItemCounts{{"a", -5}, {"b", -5}}, ItemCounts{{"a", 3}}),
              (ItemCounts{{"a", 0}, {"b", -5}}));
}

// The check that flags the item answers true once. Neither more of the same item nor a restart
// makes it new again, so the flag is part of what is saved.
TEST_F(Wallet, AnItemIsNewUntilSeenAndThenNeverAgain) {
    Data().AddInventoryItems("candy", 1);
    EXPECT_THAT(Data().GetNewItemIDs(), Contains("candy"));
    EXPECT_TRUE(Data().CheckIfNewItemAndFlagSeenItem("candy"));
    Data().AddInventoryItems("candy", 1);
    Restart();
    EXPECT_FALSE(Data().CheckIfNewItem("candy"));
}

// Missing coins are paid in whole gems, rounded up, and the coin part shrinks to match. At 250
// coins a gem, 700 missing coins need 3 gems, worth 750, so only 250 of the 300 coins are taken.
// At 100, a balance of 50 against a price of 100 costs one gem and no coins. A rate of 0 turns the
// exchange off and leaves the full coin price, while "lots" and "-250" give the same split as
// "100".
TEST_F(Wallet, GemsStandInForMissingCoins) {
    using enum DataManager::Purchasability;
    struct Case {
        const char* conversion;
        int64_t balance, soft, hard, softPaid, hardPaid;
        DataManager::Purchasability purchasability;
    };
    for (const Case c :
         {Case{"100", 300, 1000, 0, 300, 7, MixedCurrency}, Case{"250", 300, 1000, 0, 250, 3, MixedCurrency},
          Case{"100", 1000, 1000, 0, 1000, 0, OnlySoft}, Case{"100", 50, 100, 0, 0, 1, OnlyHard},
          Case{"100", 0, 0, 50, 0, 50, OnlyHard}, Case{"100", 0, 0, 0, 0, 0, None},
          Case{"0", 300, 1000, 0, 1000, 0, OnlySoft}, Case{"lots", 300, 1000, 0, 300, 7, MixedCurrency},
          Case{"-250", 300, 1000, 0, 300, 7, MixedCurrency}}) {
        SCOPED_TRACE(Format("{0} of {1} at {2}", c.balance, c.soft, c.conversion));
        SetRemoteValue("hardToSoftConversion", c.conversion);
        // No restart here: the running game takes up the new rate while this time passes.
        PassTime(2 * HOUR);
        Data().SetCurrency(SOFT, c.balance);
        const DataManager::Cost price{{SOFT, c.soft}, {HARD, c.hard}};
        EXPECT_THAT(Data().GetSplitCost(price),
                    ElementsAre(CurrencyAmount(SOFT, c.softPaid), CurrencyAmount(HARD, c.hardPaid)));
        EXPECT_EQ(Data().GetPurchasability(price), c.purchasability);
    }
}

// A price the player cannot meet leaves both the coins and the item count as they were, even
// though the coin part alone was affordable, and opens an offer instead. Buying plain items fires
// no confetti, but buying the product does, once.
TEST_F(Wallet, APurchaseTakesAllOrNothing) {
    int confetti = 0;
    ConfettiCannonController::Instance()->OnShot.Add(this, [&] { ++confetti; });
    EXPECT_TRUE(Data().MakePurchase("candy", 5, {{SOFT, 100}}));
    EXPECT_EQ(Count("candy"), 5);
    EXPECT_EQ(confetti, 0);

    EXPECT_FALSE(Data().MakePurchase("candy", 5, {{SOFT, 100}, {HARD, 11}}));
    EXPECT_EQ(Balance(SOFT), 200);
    EXPECT_EQ(Count("candy"), 5);
    EXPECT_TRUE(SettledPopup()) << "The offer of gems";
    EXPECT_THAT(IDsOf(Data().GetDesiredItemOffer(HARD)), ElementsAre("many_gems", "few_gems"));

    // The cast to a reference throws if "crate" is not a product sold for game currency, which
    // fails the test at this point.
    EXPECT_TRUE(Data().MakePurchase(dynamic_cast<GameCurrencyProductData&>(*Data().GetProductData("crate"))));
    EXPECT_THAT((std::array{Balance(HARD), Balance(SOFT), Count("lives"), Count("crate")}), ElementsAre(6, 700, 8, 1));
    EXPECT_EQ(Data().TimeTillTimeStamp("infiniteLives"), HOUR);
    EXPECT_EQ(confetti, 1);
}

// The second 600 seconds, added at second 100, extend the first to 1200 instead of starting again
// from 700. The mode is announced when it begins and when it ends, not when it is extended.
TEST_F(Wallet, InfiniteLivesAddUpAreSavedAndAreAnnounced) {
    std::vector<bool> modes;
    Data().OnInfiniteLivesModeChanged.Add(this, [&](bool infinite) { modes.push_back(infinite); });
    Data().AddInfiniteLiveTime(600);
    PassTime(100);
    Data().AddInfiniteLiveTime(600);
    RunFrames();
    EXPECT_EQ(ReadSave().RecordAt("playerData").RecordAt("timeStamps").Get<int64_t>("infiniteLives"),
              START_TIME + 1200);

    // With no lives left, only the infinite time can allow a level. The clock is at second 100, so
    // 1099 more gives 1199, still inside, and one more reaches the end, which is already outside.
    Data().SetInventoryItemCount("lives", 0);
    PassTime(1099);
    EXPECT_TRUE(Data().CanStartALevel());
    PassTime(1);
    EXPECT_FALSE(Data().CanStartALevel());
    EXPECT_THAT(modes, ElementsAre(true, false));
}

// The three views are used at 0, 8 and 16 hours, and the last restart brings the clock to exactly
// one day. At that second none is back; one second later all three are, so the day counts from the
// first view and not from the latest.
TEST_F(Wallet, VideoViewsComeBackADayAfterTheFirstOne) {
    for (const int left : {2, 1, 0}) {
        Data().UseWatchAndEarn();
        EXPECT_EQ(Data().GetAvaliableWatchAndEarns(), left);
        Restart(DAY / 3);
    }
    EXPECT_EQ(Data().GetAvaliableWatchAndEarns(), 0);
    PassTime(1);
    EXPECT_EQ(Data().GetAvaliableWatchAndEarns(), 3);
}

using Store = ProgressionFixture;

// The featured product is put in front without leaving its usual place, so "starter" appears
// twice. Ten seconds before the day is over it still leads, and at exactly one day it no longer
// does. An unknown shop gives an empty list.
TEST_F(Store, AShopLeadsWithTheFeaturedProductWhileItsTimeRuns) {
    StartServices();
    Restart(DAY - 10);
    EXPECT_THAT(IDsOf(Data().GetProductDataFromSKU("shop")), ElementsAre("starter", "crate", "starter"));
    Restart(10);
    EXPECT_THAT(IDsOf(Data().GetProductDataFromSKU("shop")), ElementsAre("crate", "starter"));
    EXPECT_THAT(Data().GetProductDataFromSKU("no such shop"), IsEmpty());
}

// Nothing is due until one_1 is complete, and serving the offer uses it up. Ref needs its leading
// colons because gmock has a Ref of its own in the testing namespace.
TEST_F(Store, ALevelsOfferIsServedOnce) {
    StartServices();
    ::Ref<Popup> popup;
    EXPECT_FALSE(Data().TryServingNeededOffer(popup));
    CompleteLevels({"one_1"});
    EXPECT_TRUE(Data().TryServingNeededOffer(popup));
    EXPECT_TRUE(popup);
    EXPECT_FALSE(Data().TryServingNeededOffer(popup));
}

// One bad entry costs only itself: of the five products just "new" is kept, and the log numbers
// the skipped ones from 1. Text that does not parse as a whole is handled differently: the first
// restart still shows the previous catalogue, and the second goes back to "crate" and "starter".
TEST_F(Store, ARemoteCatalogueReplacesTheOldOneUnlessItIsMalformed) {
    const auto catalogue = [] { return IDsOf(EntitiesOf(Data().Products())); };
    SetRemoteValue("productData", R"([{"id": "new", "products": [], "cost": {}}, {"id": "a", "type": "Barter"},
                                      {"id": "b", "group": "Nowhere"},
                                      {"id": "debt", "products": [{"id": "hard_currency", "amount": -500}], "cost": {}},
                                      {"id": "gift", "products": [], "cost": {"currency": "hard_currency", "amount": -5}}])");
    StartServices();
    EXPECT_THAT(catalogue(), ElementsAre("new"));
    EXPECT_TRUE(log.Contains("No class could be matched for the product type: Barter"));
    EXPECT_TRUE(log.Contains("Skipping product number 4: it pays out -500 hard_currency, below zero"));
    EXPECT_TRUE(log.Contains("Skipping product number 5: it costs -5 hard_currency, below zero"));

    SetRemoteValue("productData", "[{");
    Restart();
    EXPECT_THAT(catalogue(), ElementsAre("new")) << "The previous one, from the cache";
    Restart();
    EXPECT_THAT(catalogue(), ElementsAre("crate", "starter"));
}

// One unusable amount cancels the whole grant, so the valid 1000 coins beside "many" or -20 are
// not paid either. The flag is set even then, so the claim is used up with nothing granted.
TEST_F(Store, TheStartingCurrencyIsGrantedOnceAndWholeOrNotAtAll) {
    StartServices();
    struct Case {
        const char* value;
        int64_t soft, hard;
    };
    for (const Case c : {Case{R"({"soft_currency": 1000, "hard_currency": 20})", 1000, 20},
                         {R"({"soft_currency": 1000, "hard_currency": "many"})", 0, 0},
                         {R"({"soft_currency": 1000, "hard_currency": -20})", 0, 0},
                         {"[1, 2]", 0, 0}}) {
        SCOPED_TRACE(c.value);
        // The flag and both balances carry over from the round before, and each must be cleared
        // for the next grant to happen and be measured from 0.
        Data().RemovePlayerFlag("hasClaimedStartingCurrency");
        Data().SetCurrency(SOFT, 0);
        Data().SetCurrency(HARD, 0);
        SetRemoteValue("startingCurrency", c.value);
        Restart();
        // A grant repeated within this hour would show up as 2000 instead of 1000.
        PassTime(HOUR);
        EXPECT_EQ(Balance(SOFT), c.soft);
        EXPECT_EQ(Balance(HARD), c.hard);
        EXPECT_TRUE(Data().HasPlayerFlag("hasClaimedStartingCurrency"));
    }
}

} // namespace
