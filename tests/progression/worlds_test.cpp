/*
 * Checks how the player moves through the worlds, what a played level pays, and how timed events
 * open and close a world of their own. Most steps go through the data manager, and the tests
 * compare what its callbacks report with what its queries answer afterwards. The event tests shape
 * the content before the services start, since the start is what reads it, and then move the clock
 * over the openings and closings. Listeners have to be added after a start.
 */
#include "content/customers/customer_state.h"
#include "content/events/world_event_data.h"
#include "content/rules/level_report.h"
#include "content/world/recipe_data.h"
#include "content/world/world_data.h"
#include "kitchen/cooking/ingredient_instance.h"
#include "map/worlds/world_unlocked_popup.h"
#include "progression/progression_fixture.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;
using namespace testing;

namespace {

// Each test begins with the services running and "one" loaded, so the tests can use CurrentWorld
// at once.
struct Worlds : ProgressionFixture {
    Worlds() {
        StartServices();
        LoadWorld("one");
    }

    // Gives "none" where no world qualifies. The world named must exist, because the lookup is
    // dereferenced unchecked.
    static std::string NextAfter(const std::string& worldID) {
        const auto next = Data().GetNextNonFinishedWorld(*Data().GetWorldDataByID(worldID));
        return next ? next->ID() : "none";
    }
};

// The old world is unloaded before the new one is announced, and the caller's callback comes last.
// An unknown id does not fail: "one" is loaded instead.
TEST_F(Worlds, LoadingSwitchesTheWorldAndIsRemembered) {
    std::string events;
    Data().OnWorldUnloaded.Add(this, [&](const auto& world) { events += "-" + world->ID(); });
    Data().OnWorldLoaded.Add(this, [&](const auto& world) { events += "+" + world->ID(); });
    Data().LoadWorld("two", {this, [&] { events += "!"; }});
    RunFrames();
    EXPECT_EQ(events, "-one+two!");
    Restart();
    EXPECT_EQ(Data().GetLastLoadedWorld(), "two");

    LoadWorld("atlantis");
    EXPECT_EQ(Data().CurrentWorld()->ID(), "one");
    EXPECT_EQ(Data().GetWorldIDForLevel("two_3"), "two");
    EXPECT_THAT(IDsOf(Data().GetLoadedWorldData(true)), ElementsAre("one", "two", "fair"));
}

// The search looks forward first and then back, and never answers with the world it starts from.
// Completing one_3 opens "two", so "one" leads to "two" and "two" leads back to the unfinished
// "one". Once "one" is done, "two" has no next world although it is itself unfinished. "fair" is
// open from the beginning and has "one", then "two", after it.
TEST_F(Worlds, TheNextOneIsTheNearestThatIsUnlockedAndUnfinished) {
    EXPECT_TRUE(Data().HasLockedWorlds());
    EXPECT_TRUE(Data().IsWorldUnlocked("fair"));
    EXPECT_EQ(NextAfter("one"), "none");
    EXPECT_EQ(NextAfter("fair"), "one");
    CompleteLevels({"one_3"});
    EXPECT_EQ(NextAfter("one"), "two");
    EXPECT_EQ(NextAfter("two"), "one");
    CompleteLevels({"one_1", "one_2"});
    EXPECT_EQ(NextAfter("two"), "none");
    EXPECT_EQ(NextAfter("fair"), "two");
}

// Two popups come one after the other, for the unlocked world and for the end of the road. Each
// sets its flag as soon as it is shown, and the callback waits until both are closed.
TEST_F(Worlds, EachUnlockAndTheEndOfTheRoadAreAnnouncedOnce) {
    CompleteLevels({"one_3", "two_3"});
    LoadWorld("two");
    int finished = 0;
    Data().StartRoutine(Data().ShowAllWorldUnlocks({this, [&] { ++finished; }}));
    for (const char* flag : {"HasUnlocked_two", "HasSeenComingSoonForFinalLevel_two"}) {
        const auto popup = SettledPopup<WorldUnlockedPopup>();
        EXPECT_TRUE(Data().HasPlayerFlag(flag));
        EXPECT_EQ(finished, 0);
        popup->ClosePopup();
        RunSeconds(1);
    }
    // With both flags set there is nothing left to show, so the callback runs within StartRoutine
    // itself, without a frame in between.
    Data().StartRoutine(Data().ShowAllWorldUnlocks({this, [&] { ++finished; }}));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Data().GetMetric("UnlockedWorlds"), 2u);
}

// An affordable upgrade does not count until the map's nodes have been passed to
// DetermineSeenItems. The answer is a set of bits, so after one_2 it holds both the coin and the
// gem purchase.
TEST_F(Worlds, TheMarketBadgeSpeaksForRecommendedItemsThatTheMapHasShown) {
    using enum DataManager::Purchasability;
    CompleteLevels({"one_1"});
    Data().SetCurrency(SOFT, 750);
    EXPECT_EQ(Data().HasRecommendedMarketUpgradesInCurrentWorld(), None);
    Data().DetermineSeenItems(Data().CurrentWorld()->WorldNodes());
    EXPECT_EQ(Data().HasRecommendedMarketUpgradesInCurrentWorld(), OnlySoft);
    CompleteLevels({"one_2"});
    EXPECT_EQ(Data().HasRecommendedMarketUpgradesInCurrentWorld(), OnlySoft | OnlyHard);
}

// The instructions are followed back from the final item: the egg goes through the pan first, and
// the fried egg then joins the bread on the board. A raw ingredient has no instructions, and the
// result is empty.
TEST_F(Worlds, RecipesChainFromTheRawIngredientsUp) {
    EXPECT_EQ(
        DataManager::RecipeInstructionsToString(Data().GetRecipeInstructionByFinalIngredientID("one_toast").value()),
        "[one_egg] > (pan)\n[one_fried] + [one_bread] > (board) = [one_toast]");
    EXPECT_FALSE(Data().GetRecipeInstructionByFinalIngredientID("one_egg"));

    const auto recipes = Data().CurrentWorld()->GetRecipes();
    const auto item = [](const char* id) { return std::make_shared<IngredientInstance>(id, false); };
    const IngredientList eggAndBread{item("one_egg"), item("one_bread"), item("one_egg")};
    // "stack" lacks its fried egg, so with egg and bread it is possible but not yet valid. The
    // second egg does not list "fry" twice.
    EXPECT_THAT(IDsOf(DataManager::GetValidsRecipeDataFromIngredients(recipes, eggAndBread)), ElementsAre("fry"));
    EXPECT_THAT(IDsOf(DataManager::GetPossibleRecipeDataFromIngredients(recipes, eggAndBread)),
                ElementsAre("fry", "stack"));
}

/// A level in which 100 coins and 20 of tips were earned, and something burnt.
struct PlayedLevel : LevelReport {
    // The world is fixed, so only levels of "one" make sense as the id. The amounts are the same
    // each time, which lets the tests multiply them by the number of reports.
    PlayedLevel(std::string id, LevelCompleteState state, bool watchedVideo = false) {
        worldID = "one";
        levelID = std::move(id);
        completeState = state;
        didDoubleCash = watchedVideo;
        levelCurrencyGained = {{"base", 100}, {"tip", 20}};
        levelFlags = {"burn"};
        customersServed = 6;
        ingredientsServed = {{"one_toast", 4}};
    }
};

using Levels = Worlds;

// The four wins pay 170, 340, 255 and 145, and their sum is the 910 in CurrencyEarnedIn_one. The
// other metrics add up in the same way: 4 times 20 in tips, 4 times 6 customers and 4 times 4
// toasts. Winning one_1 twice counts as two completed levels.
TEST_F(Levels, AWinPaysItsRewardsItsEarningsAndTheBonusThatWasShown) {
    struct Case {
        const char* level;
        bool watchedVideo;
        int64_t cash;
    };
    for (const Case c :
         {Case{"one_1", false, 170}, Case{"one_1", true, 340}, Case{"one_2", true, 255}, Case{"one_3", true, 145}}) {
        SCOPED_TRACE(c.cash);
        // Emptied in each round so that the balance afterwards is the pay of that win alone. Gems
        // and keys are left to add up and are checked after the loop.
        Data().SetCurrency(SOFT, 0);
        Data().ReportLevelCompletion(PlayedLevel(c.level, LevelCompleteState::Won, c.watchedVideo));
        EXPECT_TRUE(Data().IsLevelComplete(c.level));
        EXPECT_EQ(Balance(SOFT), c.cash);
        EXPECT_EQ(AnalyticsEvents("level_end").back().Get<int64_t>("reward_cash"), c.cash);
    }
    EXPECT_EQ(Balance(HARD), 20);
    EXPECT_EQ(Data().GetCurrentWorldKeyCount(), 2);
    EXPECT_THAT(
        Data().GetTrackedMetrics(),
        IsSupersetOf({Pair("LevelsCompleted", 4u), Pair("CurrencyEarnedIn_one", 910u), Pair("CollectedKeys", 2u),
                      Pair("TipsEarned", 80u), Pair("CustomerServed", 24u), Pair("one_toast_IngredientServed", 16u),
                      Pair("LevelsCompletedWithBurning", 4u), Pair("LevelsCompletedWithoutWalkout", 4u)}));
}

// The balance stays at the 300 the player started with. All three reports send a "level_end", but
// the walkout metric ends at 2, so one of them does not count there.
TEST_F(Levels, ALossOrAQuitPaysNothingAndBreaksTheCleanStreaks) {
    for (const auto state : {LevelCompleteState::Lost, LevelCompleteState::Quit, LevelCompleteState::Incomplete}) {
        Data().ReportLevelCompletion(PlayedLevel("one_1", state));
    }
    EXPECT_FALSE(Data().IsLevelComplete("one_1"));
    EXPECT_EQ(Balance(SOFT), 300);
    EXPECT_THAT(Data().GetTrackedMetrics(),
                IsSupersetOf({Pair("LevelsLost", 1u), Pair("LevelsQuit", 1u), Pair("LevelsCompletedWithWalkout", 2u)}));
    EXPECT_THAT(AnalyticsEvents("level_end"), SizeIs(3));
}

// Does not start the services by itself, because events.json has to be changed before they read
// it.
struct LiveEvents : ProgressionFixture {
    /// The times are hours from the start of the test.
    static KeyedRecord Fair(const char* id, int64_t start, int64_t end, int priority) {
        KeyedRecord event =
            Json::ParseRecord(R"({"eventType": "standaloneWorld", "eventWorld": "fair", "requiredPlayerFlags": [],
            "worldIntroPopup": {}, "navigationPopup": {}, "sagaMapButton": {}, "worldCompletePopup": {}, "bannerArt": {},
            "halfDoneNotification": {"id": "half"}, "ninetyPercentNotification": {"id": "late"}})");
        // Turns the hours into absolute times: Fair("june", 1, 11, 0) opens one hour after
        // START_TIME and closes eleven hours after it.
        event.SetAll({{"id", id},
                      {"startTime", START_TIME + start * HOUR},
                      {"endTime", START_TIME + end * HOUR},
                      {"priority", priority}});
        return event;
    }

    // Has to be called again after a restart. The text in heard belongs to the fixture and so runs
    // on across restarts.
    void Listen() {
        Data().OnEventStart.Add(this, [this](const auto& event) { heard += "+" + event->ID(); });
        Data().OnEventEnded.Add(this, [this](const auto& event) { heard += "-" + event->ID(); });
    }

    std::string heard;
};

// An event is open from its first second to its last, both included: it starts at exactly hour 1,
// is still on at hour 11 and ends a second later. The world loaded before the fair is then the one
// to return to, and the change report since hour 1 lists the event as completed.
TEST_F(LiveEvents, AnEventStartsOutlastsARestartAndEnds) {
    ChangeContent("events.json", {{"events", JsonList{Fair("june", 1, 11, 0)}}});
    StartServices();
    Listen();
    LoadWorld("two");
    PassTime(HOUR - 1);
    EXPECT_FALSE(Data().HasActiveEventWorld());
    PassTime(1);
    EXPECT_EQ(heard, "+june");
    LoadWorld("fair");

    // This brings the clock to hour 7. Half of the ten hours was over at hour 6, but the ninety
    // percent mark lies ahead at hour 10, so only the later notification can still be set.
    Restart(6 * HOUR);
    Listen();
    EXPECT_EQ(Data().GetLastLoadedWorld(), "fair");
    const auto notifications = ServiceLocator::Get<NotificationManager>();
    notifications->EnableNotifications();
    Data().RegisterNotificationEvents(*Data().ActiveWorldEvent());
    EXPECT_FALSE(notifications->HasSetNotification("half")) << "Its moment has passed.";
    EXPECT_TRUE(notifications->HasSetNotification("late"));

    PassTime(4 * HOUR);
    EXPECT_EQ(heard, "+june") << "The last second still belongs to it.";
    PassTime(1);
    EXPECT_EQ(heard, "+june-june");
    EXPECT_EQ(Data().GetLastLoadedWorld(), "two");
    EXPECT_THAT(IDsOf(Data().GenerateEventChangeReport(START_TIME + HOUR).completedEvents), ElementsAre("june"));
}

// The active list runs from the lower priority to the higher. "small" lasts until hour 9, yet at
// hour 2, with "big" over, no event world is active.
TEST_F(LiveEvents, TheHigherPriorityIsShownAndTheOtherIsNotPromotedAfterIt) {
    ChangeContent("events.json", {{"events", JsonList{Fair("big", 0, 1, 2), Fair("small", 0, 9, 1)}}});
    StartServices();
    EXPECT_EQ(Data().ActiveWorldEvent()->ID(), "big");
    EXPECT_THAT(IDsOf(Data().GetActiveEvents(false)), ElementsAre("small", "big"));
    EXPECT_THAT(Data().GetActiveEvents(true), IsEmpty());
    PassTime(2 * HOUR);
    EXPECT_FALSE(Data().HasActiveEventWorld());
}

// In order of time the openings are spring 10 to 20, summer 22 to 25 and autumn 30 to 40. At hour
// 21 none is on, so spring, the last to close, is shown and summer is next. At hour 0 none has
// closed either; the one shown is then summer, which stands last in the list, while next is still
// the earliest, spring.
TEST_F(LiveEvents, AWorldThatComesBackIsTheOpeningOnNowOrElseTheOneThatClosedLast) {
    // Not in the order of time, which nothing asks of the file.
    ChangeContent(
        "events.json",
        {{"events", JsonList{Fair("spring", 10, 20, 0), Fair("autumn", 30, 40, 0), Fair("summer", 22, 25, 0)}}});
    StartServices();
    struct Case {
        int64_t hour;
        const char* shown;
        const char* next;
    };
    int64_t hour = 0;
    for (const Case c : {Case{0, "summer", "spring"}, Case{15, "spring", "summer"}, Case{21, "spring", "summer"},
                         Case{23, "summer", "autumn"}, Case{26, "summer", "autumn"}, Case{35, "autumn", "none"},
                         Case{45, "autumn", "none"}}) {
        SCOPED_TRACE(c.hour);
        // PassTime takes a difference, so the cases must stay in rising order of hours.
        PassTime((c.hour - hour) * HOUR);
        hour = c.hour;
        EXPECT_EQ(Data().GetEventForEventWorld("fair")->ID(), c.shown);
        const auto next = Data().GetNextEventForEventWorld("fair");
        EXPECT_EQ(next ? next->ID() : "none", c.next);
    }
    EXPECT_EQ(Data().GetEventForEventWorld("one"), nullptr);
    EXPECT_EQ(Data().GetNextEventForEventWorld("one"), nullptr);
}

using ContentQueries = ProgressionFixture;

// Passing null asks for the first state and getting null ends the walk, whatever the order in the
// content. The value 0.5 lies in both patience ranges and goes to "low", listed first; 1.5 lies in
// none and gives null.
TEST_F(ContentQueries, CustomersWalkTheirStatesInExecutionOrder) {
    ReplaceContent("customers.json", R"({
        "gameplayStates": [{"id": "c", "executionOrder": 3}, {"id": "a", "executionOrder": 1}, {"id": "b", "executionOrder": 2}],
        "patienceStates": [{"id": "low", "patience": {"min": 0, "max": 0.5}}, {"id": "high", "patience": {"min": 0.5, "max": 1}}]})");
    StartServices();
    std::string walk;
    for (auto state = Data().GetNextStateFromGameplayState(nullptr); state;
         state = Data().GetNextStateFromGameplayState(state)) {
        walk += state->ID();
    }
    EXPECT_EQ(walk, "abc");
    EXPECT_EQ(Data().GetCustomerPatienceStateByFloat(0.5f)->ID(), "low");
    EXPECT_FALSE(Data().GetCustomerPatienceStateByFloat(1.5f));
}

// Uses ServicesFixture directly, without the changes to the content that the other tests make, and
// reads the errors after the second start, a day later.
TEST(ShippedContent, StartsANewPlayerAndLoadsThemAgainWithoutAnError) {
    ServicesFixture game;
    game.StartServices();
    game.Restart(DAY);
    EXPECT_TRUE(game.Data().Initialized());
    EXPECT_THAT(game.log.errors, IsEmpty());
}

} // namespace
