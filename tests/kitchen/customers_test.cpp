/*
 * Follows customers from the queue to the till: who comes and when, how patience drains, what a
 * served order pays, and what fever, power-ups and candy do to those who wait. Levels are
 * described by a few fields handed to the fixture, which fills in the rest. Tests then run the
 * clock, serve seats by index and read the controller's totals. Seat indices start at 0. Several
 * tests switch the global tutorial flag, which stops patience and fever from draining.
 */
#include "app/pn_utils.h"
#include "content/customers/order_data.h"
#include "content/power_ups/power_up_data.h"
#include "kitchen_fixture.h"
#include "tutorials/tutorial_manager.h"

TEST(Spawning, FollowsTheLevelsQueue) {
    struct Case {
        KitchenFixture::Level level;
        Names expected;
    };
    // A queue that runs out begins again, so the first level's fourth customer wants ab. In the
    // old world "+" goes on repeating the order before it, here ac, and tea is not reached among
    // these four. "*" draws from the wildcard orders, which hold just tea.
    const Case cases[] = {
        {{.orders = {"ab", "ac", "tea"}}, {"ab", "ac", "tea", "ab"}},
        {{.orders = {"ab", "ac"}, .more = {{"randomStart", true}}}, {"ab", "ac", "ab", "ac"}},
        {{.orders = {"ab", "ac", "+", "tea"}, .oldWorld = true}, {"ab", "ac", "ac", "ac"}},
        {{.orders = {"*", "ab"}, .oldWorld = true, .more = {{"wildcardOrders", Names{"tea"}}}},
         {"tea", "ab", "tea", "ab"}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.level.orders));
        // More seats than customers, so that only the queue and the spawn interval decide who is
        // there after 6 s.
        c.level.seats = 9;
        KitchenFixture kitchen(c.level);
        kitchen.RunSeconds(6);
        Names seated;
        for (const CustomerPtr& customer : kitchen->GetSeatedCustomers())
            seated.push_back(customer->CustomerOrder()->ID());
        EXPECT_EQ(seated, c.expected);
    }
}

TEST(Spawning, WaitsForAFreeSeatAndThenAFullIntervalUnlessNobodyIsLeft) {
    KitchenFixture kitchen({.seats = 2, .spawnTime = 4});
    EXPECT_TRUE(kitchen->AreAllSeatsEmpty()) << "a tutorial gets its turn before the first customer";
    kitchen.RunSeconds(10);
    EXPECT_EQ(kitchen->SeatedCustomerCount(), 2);

    kitchen.Serve(1);
    ASSERT_TRUE(kitchen.RunUntil([&] { return !kitchen.Seat(1).IsFilled(); }));
    // 3.5 s is short of the 4 s interval, which starts afresh when the seat becomes free. Time
    // that passed while the room was full does not count.
    kitchen.RunSeconds(3.5f);
    EXPECT_EQ(kitchen->SeatedCustomerCount(), 1);

    // Even with spawning switched off, the room does not stay empty. Once the last customer has
    // been served, someone new sits in seat 0, recognisable by an order that is not completed.
    kitchen->SetCustomerSpawnState(false);
    kitchen.Serve(0);
    kitchen.RunSeconds(6);
    EXPECT_EQ(kitchen->SeatedCustomerCount(), 1);
    EXPECT_FALSE(kitchen.Seat(0).GetCustomerInstance()->IsCompleted());
}

TEST(Spawning, AForcedCustomerNeverTakesAnOccupiedSeat) {
    KitchenFixture kitchen;
    kitchen.RunFrames();
    // Slot names count from 1, so these are seat 0, which is taken, seat 2, which is free, and a
    // seat that does not exist. Just the second call adds anyone.
    for (const char* seat : {"CustomerSlot1", "CustomerSlot3", "Nowhere"}) kitchen->ForceCreateCustomer("ab", seat);
    EXPECT_EQ(kitchen->SeatedCustomerCount(), 2);
    EXPECT_EQ(kitchen.Seat(0).GetCustomerInstance()->CustomerOrder()->ID(), "tea");
    EXPECT_EQ(kitchen.Seat(2).GetCustomerInstance()->CustomerOrder()->ID(), "ab");
}

TEST(Patience, RunsDownOnlyWhileSheWaitsAndEndsInAWalkout) {
    KitchenFixture kitchen({.orders = {"tea_and_fried"}, .more = {{"thinkDelay", 2}, {"patienceScalar", 2}}});
    kitchen.RunSeconds(1);
    // Keeping this pointer allows the test to compare her with whoever sits there after she has
    // left.
    const CustomerPtr customer = kitchen.Seat().GetCustomerInstance();
    // Her order allows 20 and the level doubles it. Nothing has drained after 1 s, because she
    // thinks for 2 s first.
    EXPECT_EQ(customer->CurrentPatience(), 40);
    EXPECT_FALSE(customer->IsIngredientDesired("tea")) << "still thinking";

    kitchen.RunSeconds(21);
    TutorialManager::SetInTutorial(true);
    kitchen.RunSeconds(5);
    TutorialManager::SetInTutorial(false);
    // 22 s have run outside the tutorial, 2 s of them spent thinking, so 20 of 40 are gone. The 5
    // s of the tutorial cost nothing.
    EXPECT_NEAR(customer->CurrentPatience(), 20, 0.2);

    kitchen.Hold({"a", "tea"});
    kitchen.Use(kitchen.Seat());
    EXPECT_EQ(kitchen.Held(), Names{"a"});
    // A delivery gives back a share of her maximum of 40, not of what she has left.
    EXPECT_NEAR(customer->CurrentPatience(), 20 + 40 * kitchen.Data().FoodDeliveryPatienceRestoration(), 0.2);

    ASSERT_TRUE(kitchen.RunUntil([&] { return kitchen.Seat().GetCustomerInstance() != customer; }));
    EXPECT_TRUE(kitchen->LevelFlags().contains("walkout"));
    // She got her tea but not the fried, and a partly filled order neither counts as served nor
    // pays.
    EXPECT_EQ(kitchen->CustomersServed(), 0);
    EXPECT_EQ(kitchen.Earned("base"), 0);
}

TEST(Patience, ARemoteScalarBelowZeroOrBeyondReachLeavesTheOrdersOwn) {
    struct Case {
        const char* scalar;
        float patience;
        int refusals;
    };
    // 3e38 still fits a float, but multiplied by 20 it does not, and the order's own patience of
    // 20 is used without an error. A negative scalar is refused with one error, although two
    // customers are seated.
    for (const Case c : {Case{"1", 80, 0}, {"-5", 20, 1}, {"3e38", 20, 0}}) {
        SCOPED_TRACE(c.scalar);
        KitchenFixture kitchen({.seats = 2, .remote = {{"customerPatienceScalar", c.scalar}}});
        kitchen.RunSeconds(3);
        for (size_t seat : {0, 1}) {
            EXPECT_EQ(kitchen.Seat(seat).GetCustomerInstance()->MaximumPatience(), c.patience);
            kitchen.Serve(seat);
        }
        EXPECT_EQ(kitchen->CustomersServed(), 2);
        EXPECT_EQ(kitchen.log.Count("is below 0"), c.refusals);
        // The refusal was expected, so it is not left behind in the log when the fixture goes.
        kitchen.log.errors.clear();
    }
}

TEST(Earnings, AnEnormousTipStopsAtTheLargestSumInsteadOfTurningNegative) {
    KitchenFixture kitchen({.seats = 2, .remote = {{"tipRewardScalar", "3e38"}}});
    kitchen.RunSeconds(3);
    kitchen.UsePowerUp(KitchenController::DOUBLE_COINS);
    kitchen.Serve(0);
    // The second tip is added to a sum that is already at the limit, which would wrap around
    // without a check in the addition itself.
    kitchen.Serve(1);
    EXPECT_EQ(kitchen->CustomersServed(), 2);
    EXPECT_EQ(kitchen.Earned("tip"), INT64_MAX);
    // Adding the base earnings to a full tip has to stop at the limit too.
    EXPECT_EQ(PNUtils::ConsolidateSoftCurrencyRewards(kitchen->LevelCurrencyGained()), INT64_MAX);
}

TEST(Earnings, FollowTheWorldThePatienceAndDoubleCoins) {
    struct Case {
        bool oldWorld, doubled;
        float patience;
        int64_t base, tip;
    };
    // The tip follows patience: 20 left pays 4, 10 left pays 2. Double coins turns 7 and 2 into 14
    // and 4. The old world has rates of its own.
    for (const Case c :
         {Case{false, false, 20, 7, 4}, {false, false, 10, 7, 2}, {false, true, 10, 14, 4}, {true, false, 10, 12, 8}}) {
        SCOPED_TRACE(fmt::format("old {} doubled {} patience {}", c.oldWorld, c.doubled, c.patience));
        KitchenFixture kitchen({.oldWorld = c.oldWorld});
        // Brings in the first customer, whose patience is set below.
        kitchen.RunFrames();
        if (c.doubled) kitchen.UsePowerUp(KitchenController::DOUBLE_COINS);
        kitchen.Seat().GetCustomerInstance()->SetPatience(c.patience);
        kitchen.Serve();
        EXPECT_EQ(kitchen.Earned("base"), c.base);
        EXPECT_EQ(kitchen.Earned("tip"), c.tip);
    }
}

TEST(Earnings, TrashIsPaidFromBaseThenTips) {
    struct Case {
        int64_t base, tip, baseLeft, tipLeft;
    };
    // Throwing away an a costs 15. From 20 and 8 it all comes out of base. From 10 and 8, base
    // gives 10 and tips the other 5. With 10 and 2 there are only 12 to take, and neither sum goes
    // below 0.
    for (const Case c : {Case{20, 8, 5, 8}, {10, 8, 0, 3}, {10, 2, 0, 0}}) {
        SCOPED_TRACE(fmt::format("base {} tip {}", c.base, c.tip));
        KitchenFixture kitchen;
        kitchen->UpdateEarnedCurrency({{"base", c.base}, {"tip", c.tip}});
        int64_t reported = 0;
        // Added after the starting sums are credited, so it hears just the loss: -15, -15 and -12.
        kitchen->OnCurrencyEarned.Add(&kitchen, [&](int64_t change) { reported += change; });
        kitchen.Hold({"a"});
        kitchen.Use(*kitchen->Trash());
        EXPECT_EQ(kitchen.Earned("base"), c.baseLeft);
        EXPECT_EQ(kitchen.Earned("tip"), c.tipLeft);
        EXPECT_EQ(reported, c.baseLeft + c.tipLeft - c.base - c.tip);
    }
}

TEST(Service, CountsEverythingThatWentIntoADish) {
    KitchenFixture kitchen({.orders = {"deluxe"}});
    kitchen.Serve();
    // The pan makes fried from a, so the count reaches through a prepared ingredient to what it
    // was made of, and includes the dish itself.
    EXPECT_THAT(kitchen->IngredientServed(), testing::UnorderedElementsAre(std::pair("a", 1), std::pair("fried", 1),
                                                                           std::pair("e", 1), std::pair("deluxe", 1)));
}

TEST(Fever, FillsWithServiceFreezesEveryoneAndDrainsOutsideTutorials) {
    KitchenFixture kitchen({.seats = 3, .flags = {"PatienceEnabled", "FeverModeEnabled"}});
    kitchen.RunSeconds(2.5f);
    kitchen.Serve(1);
    EXPECT_FALSE(kitchen->IsInFeverMode());
    kitchen.Serve(2);
    ASSERT_TRUE(kitchen->IsInFeverMode());

    TutorialManager::SetInTutorial(true);
    kitchen.RunSeconds(5);
    TutorialManager::SetInTutorial(false);
    kitchen.RunSeconds(1.5f);
    // Half is left after 1.5 s, so fever lasts 3 s and the 5 s of the tutorial took nothing from
    // it. The 2 s below then run past its end.
    EXPECT_NEAR(kitchen->PercentFever(), 0.5, 0.05);
    EXPECT_EQ(kitchen.Seat(0).GetCustomerInstance()->PatiencePercent(), 1);

    kitchen.RunSeconds(2);
    EXPECT_FALSE(kitchen->IsInFeverMode());
    EXPECT_EQ(kitchen->FeverModesOccurances(), 1);
}

TEST(PowerUps, ASecondUseStartsTheTimerAfresh) {
    KitchenFixture kitchen({.flags = {}});
    const PowerUpTimer& timer = *kitchen->GetPowerUpTimer(KitchenController::DOUBLE_COINS);
    for (int use = 0; use < 2; ++use) {
        kitchen.UsePowerUp(KitchenController::DOUBLE_COINS);
        kitchen.RunSeconds(timer.PowerUp()->Duration() - 1);
    }
    // Twice the duration less 2 s has passed since the first use, but 1 s less than the duration
    // since the second, so a restarted timer has 1 s left.
    EXPECT_TRUE(timer.IsActive());
    kitchen.RunSeconds(2);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(kitchen->PowerUpsUsed(), 2);
    // Both uses are counted, but the power-up is listed once.
    EXPECT_EQ(kitchen->EnabledPowerupIDs().size(), 1);
}

TEST(Candy, GoesToTheLeastPatientAndIsNeverWasted) {
    KitchenFixture kitchen({.seats = 2});
    kitchen.Data().SetInventoryItemCount("candy", 2);
    EXPECT_FALSE(kitchen->CanUseItem("candy"));
    // Called although the check above said no, to show that an unusable candy is not taken from
    // the inventory.
    kitchen->UseItem("candy");
    EXPECT_EQ(kitchen.Data().GetInventoryItemCount("candy"), 2) << "nobody is seated";

    kitchen.RunSeconds(2);
    EXPECT_FALSE(kitchen->CanUseItem("candy")) << "nobody needs it";
    kitchen.Seat(1).GetCustomerInstance()->SetPatience(5);
    // Seat 0 needs nothing, so the candy has to find seat 1 by itself and fill her patience right
    // up.
    kitchen->TryUseItem("candy");
    EXPECT_EQ(kitchen.Seat(1).GetCustomerInstance()->PatiencePercent(), 1);
    EXPECT_EQ(kitchen.Data().GetInventoryItemCount("candy"), 1);
}
