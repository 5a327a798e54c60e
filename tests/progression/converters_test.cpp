/*
 * Checks converters, which turn inputs such as waiting time into items: the refill of lives, the
 * candy machine and the deliveries from the market. A wait is measured from a saved time stamp, so
 * it goes on while the game is closed, and a test moves the time either in a running game or
 * across a restart. A delivery is a converter that is added when an item is ordered and removed
 * once it is claimed. Its reminder has to follow each change to the wait.
 */
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "progression/clock/time_manager.h"
#include "progression/converters/converter.h"
#include "progression/progression_fixture.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;
using namespace testing;

namespace {

using Converters = ProgressionFixture;

// Seconds left on the time input of a converter. The converter must exist and have such an input,
// as neither pointer is checked.
int64_t WaitOf(const std::string& converterID) {
    return ProgressionFixture::Data()
        .GetConverter(converterID)
        ->GetInputConversion<TimeConversion>()
        ->GetRemainingDuration();
}

TEST_F(Converters, LivesRefillFromTheMomentOneIsUsedAndAcrossRestarts) {
    StartServices();
    // A day at the full five lives is worth 48 refills, which would all arrive after the removal
    // if the time were saved up.
    PassTime(DAY);
    Data().RemoveInventoryItem("lives", 4);
    PassTime(1799);
    EXPECT_EQ(Count("lives"), 1) << "The time at full lives is not banked.";
    PassTime(1);
    EXPECT_EQ(Count("lives"), 2);

    Restart(4000);
    // 4000 s hold two refills of 1800 s, and the 400 s left over count towards the next, which
    // leaves 1400.
    EXPECT_EQ(Count("lives"), 4);
    EXPECT_EQ(WaitOf("livesReplenisher"), 1400);
    Restart(DAY);
    EXPECT_EQ(Count("lives"), 5);
    Data().UseItem("lives");
    EXPECT_EQ(WaitOf("livesReplenisher"), 1800);

    Data().AddInventoryItems("lives", 3);
    Restart(DAY);
    // Four lives and three bought make seven; the refill neither adds to them nor cuts them back
    // to five.
    EXPECT_EQ(Count("lives"), 7) << "Bought lives above the limit stay.";
}

TEST_F(Converters, ACountFarBelowItsLimitIsMadeUpWithoutStallingTheGame) {
    // Refilling one life at a time from here would take about 2^40 steps, so the amount has to be
    // worked out at once.
    constexpr int64_t FAR_BELOW = -(int64_t{1} << 40);
    StartServices();
    ChangeSavedPlayer({{"itemInventory", KeyedRecord{{"lives", FAR_BELOW}}}});
    StartServices();
    // Without a time stamp the refill is bounded only by the limit, which counts in 32 bits.
    EXPECT_EQ(Count("lives"), FAR_BELOW + INT32_MAX);
    EXPECT_EQ(Data().GetMetric("lives_Increased"), uint64_t{INT32_MAX});
    PassTime(DAY);
    // Those lives cost INT32_MAX waits of 1800 s each, so one more day buys nothing.
    EXPECT_EQ(Count("lives"), FAR_BELOW + INT32_MAX) << "The time that it took is owed first.";
}

TEST_F(Converters, TheCandyMachineHoldsOneBatchAndFollowsItsUpgrades) {
    StartServices();
    const auto machine = Data().GetConverter("candyMachine");
    Data().SetTimeStampToNow("candy");
    Data().SetInventoryItemCount("candy", 8);
    PassTime(1800);
    // 1800 s is three times the wait of 600 s, yet no more than one batch is ready.
    EXPECT_EQ(machine->GetPossibleConsumesCount(), 1);
    machine->Convert(1);
    EXPECT_EQ(Count("candy"), 10) << "A batch that fits only in part";
    EXPECT_EQ(WaitOf("candyMachine"), 600);

    Data().GetConverter("candyMachineSpeedUp")->Convert(1);
    // The upgrade applies to the wait that is already running, and its price takes the balance
    // from 10 to 8.
    EXPECT_EQ(WaitOf("candyMachine"), 200);
    EXPECT_EQ(Balance(HARD), 8);

    bool isReady = false;
    machine->OnCanConvertEvent.Add(this, [&](bool canConvert) { isReady = canConvert; });
    PassTime(200);
    EXPECT_FALSE(isReady) << "The jar is full.";
    // The count of this item is the machine's level. Going up makes room in the jar, so the time
    // already waited is enough.
    Data().SetInventoryItemCount("candyMachine", 7);
    RunFrames();
    EXPECT_TRUE(isReady);
    EXPECT_TRUE(machine->HasReachedMaxLevel());
    // The difference is not held at 0: with a highest level of 1, level 7 gives -6.
    EXPECT_EQ(machine->GetRemainingUpgradeLevels(), -6);
}

TEST_F(Converters, RemoteRecipesReplaceTheStaticOnesAndBadOnesDoNoHarm) {
    // The first three entries cannot be used: one has no levels, one an unknown stopping condition
    // and one is no record. The last can be loaded, but its input names no conversion, so nothing
    // limits how often it could run in a frame.
    SetRemoteValue("converters", R"([
        {"id": "empty", "converterLevels": []}, {"id": "odd", "stoppingCondition": "Never"}, 7,
        {"id": "runaway", "isAutomated": true, "converterLevels": [
            {"inputs": [{"type": "Item"}], "outputs": [{"type": "item", "conversions": {"candy": 1}}]}]}])");
    StartServices();
    Restart();
    RunSeconds(1);
    // One usable recipe is enough for the remote list to replace the static ones as a whole, so
    // the refill of lives is gone too.
    for (const char* id : {"livesReplenisher", "empty", "odd"}) EXPECT_FALSE(Data().HasConverter(id)) << id;
    EXPECT_TRUE(Data().HasConverter("runaway"));
    EXPECT_EQ(Count("candy"), 0);
    // A second of frames has passed, but the complaint is not repeated in each.
    EXPECT_EQ(log.Count("has no bound"), 1);

    // None of these holds a usable recipe, the list of numbers included, so the static ones are
    // used.
    for (const char* malformed : {"[oops", "{}", "null", "[1, 2]"}) {
        SetRemoteValue("converters", malformed);
        Restart();
        Restart();
        EXPECT_TRUE(Data().HasConverter("livesReplenisher")) << malformed;
    }
}

struct Deliveries : ProgressionFixture {
    Deliveries() {
        StartServices();
        LoadWorld("one");
    }

    static const ApplianceData& Pan() { return *Data().GetWorldDataByID("one")->GetApplianceByID("one_pan"); }
    static NotificationManager& Notifications() { return *ServiceLocator::Get<NotificationManager>(); }
    static bool HasArrived() {
        return !Data().GetReadyMarketItemConvertersFromWorld(*Data().GetWorldDataByID("one")).empty();
    }

    // Converting pays out the item, and removing the delivery afterwards ends the order. The local
    // pointer keeps hold of it between the two steps.
    static void Claim() {
        const auto delivery = Data().GetConverter("one_pan");
        delivery->Convert(1);
        Data().RemoveConverter(delivery);
    }
};

TEST_F(Deliveries, OneArrivesAcrossARestartAndMayBeClaimedFromItsOwnSignal) {
    Data().AddMarketItemConverter(Pan());
    EXPECT_FALSE(Notifications().HasSetNotification("one_pan")) << "Notifications are off.";
    Restart(HOUR - 61);
    // The instant price is one for each minute begun: 61 s left cost 2, while 60 s and 1 s cost 1.
    for (const auto& [seconds, price] : {std::pair(0, 2), std::pair(1, 1), std::pair(59, 1)}) {
        PassTime(seconds);
        EXPECT_FALSE(HasArrived());
        EXPECT_EQ(Data().GetMarketTimerInstantBuyCost(Pan()), CurrencyAmount(HARD, price));
    }

    std::vector<std::string> delivered;
    Data().OnMarketTimersConvertedEvent.Add(this, [&](const auto& converter) { delivered.push_back(converter->ID()); });
    // Claiming here removes the delivery while its own signal is still being sent. It must be
    // reported and paid once even so.
    Data().OnMarketTimersCanConvertEvent.Add(this, [](bool hasArrived) {
        if (hasArrived) Claim();
    });
    PassTime(1);
    EXPECT_THAT(delivered, ElementsAre("one_pan"));
    Restart(DAY);
    EXPECT_EQ(Count("one_pan"), 2);
    EXPECT_FALSE(Data().HasActiveConverter(Pan()));
}

TEST_F(Deliveries, ASpeedUpGoesByPriceAndAnInstantDeliveryCancelsTheReminder) {
    Notifications().EnableNotifications();
    Data().AddMarketItemConverter(Pan());
    RunFrames();
    Data().SpeedUpMarketItemTimer(Pan());
    RunFrames();
    // A speed-up leaves the length of the wait alone and moves its start back, here by 900 s.
    EXPECT_EQ(ReadSave().RecordAt("playerData").RecordAt("timeStamps").Get<int64_t>("one_pan"), START_TIME - 900);

    // 45 minutes are left and cost 45, more than the 10 in hand. The refusal must leave the
    // reminder in place.
    EXPECT_FALSE(Data().InstantlyDeliveryMarketItem(Pan()));
    EXPECT_TRUE(Notifications().HasSetNotification("one_pan"));
    Data().SetCurrency(HARD, 50);
    EXPECT_TRUE(Data().InstantlyDeliveryMarketItem(Pan()));
    EXPECT_EQ(Balance(HARD), 5);
    EXPECT_TRUE(HasArrived());
    EXPECT_FALSE(Notifications().HasSetNotification("one_pan"));

    Claim();
    EXPECT_EQ(Data().GetMarketTimerSpeedUpTime(Pan()), 60) << "The next price lies outside the table.";
}

TEST_F(Deliveries, ARemoteSpeedUpBelowZeroIsPassedOverSoThatAVideoNeverLengthensTheWait) {
    // The pan's price of 750 falls in the second range. That entry is skipped, and as the remote
    // default is below zero too, the static 60 s is used.
    SetRemoteValue("marketTimerSpeedUpTimes", R"([{"costRange": {"min": 0, "max": 500}, "timeReduction": 300},
                                                 {"costRange": {"min": 501, "max": 5000}, "timeReduction": -900}])");
    SetRemoteValue("defaultMarketTimerSpeedUpTime", "-60");
    Restart();
    Restart();
    EXPECT_TRUE(log.Contains("Skipping the market speed-up number 2, which takes off -900 s."));
    ASSERT_EQ(Data().GetMarketTimerSpeedUpTime(Pan()), 60) << "The static default, for the price of 750";

    Data().AddMarketItemConverter(Pan());
    Data().SpeedUpMarketItemTimer(Pan());
    // A reduction of -900 would have moved the stamp into the future and made the wait longer.
    EXPECT_EQ(Data().GetTimeStamp("one_pan"), START_TIME - 60);
}

TEST_F(Deliveries, OneThatIsHereAtOnceSetsNoReminder) {
    Notifications().EnableNotifications();
    const auto ingredients = Data().GetWorldDataByID("one")->GetMarketIngredients();
    ASSERT_FALSE(ingredients.empty());
    const IMarketItem& unhurried = *ingredients.front();
    Data().SetInventoryItemCount(unhurried.MarketPurchaseID(), 0);
    ASSERT_EQ(unhurried.GetDeliveryTime(), 0) << "Its first level comes at once.";
    Data().AddMarketItemConverter(unhurried);
    EXPECT_FALSE(Notifications().HasSetNotification(unhurried.MarketPurchaseID()));
    // The pan shows that reminders do work here, so the missing one above was due to the delivery
    // time of 0.
    Data().AddMarketItemConverter(Pan());
    EXPECT_TRUE(Notifications().HasSetNotification("one_pan"));
}

TEST_F(Deliveries, SpeedUpsThatUseUpTheWaitLeaveNoReminderBehind) {
    Notifications().EnableNotifications();
    Data().AddMarketItemConverter(Pan());
    ASSERT_EQ(Data().GetMarketTimerSpeedUpTime(Pan()), HOUR / 4);
    for (int speedUp = 1; speedUp < 4; ++speedUp) Data().SpeedUpMarketItemTimer(Pan());
    EXPECT_TRUE(Notifications().HasSetNotification("one_pan")) << "A quarter of an hour is still to go.";
    // Three speed-ups took 2700 s off the hour; the fourth takes the last 900.
    Data().SpeedUpMarketItemTimer(Pan());
    RunFrames();
    EXPECT_TRUE(HasArrived());
    EXPECT_FALSE(Notifications().HasSetNotification("one_pan"));
}

TEST_F(Deliveries, OneThatARewardOvertakesBringsTheNextLevelOrGoesAtTheLast) {
    Data().AddMarketItemConverter(Pan());
    Data().AddInventoryItems("one_pan", 1);
    Restart(HOUR);
    ASSERT_TRUE(HasArrived());
    Claim();
    // The order was placed at level 1 and the reward brought level 2, so the delivery now gives
    // level 3.
    EXPECT_EQ(Count("one_pan"), 3);

    Data().SetInventoryItemCount("one_pan", 2);
    Data().AddMarketItemConverter(Pan());
    // The reward brings level 3, the last, which leaves the order nothing to deliver.
    Data().AddInventoryItems("one_pan", 1);
    EXPECT_FALSE(Data().HasActiveConverter(Pan()));
}

} // namespace
