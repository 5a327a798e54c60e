/*
 * Checks the two kinds of goals that count metrics: daily tasks, which are drawn anew when the day
 * turns over, and achievements, which form chains and are matched with the platform's records.
 * Progress is the metric less the value it had when the goal began, and that starting value is
 * saved. Restarts therefore matter in most tests, and goals are looked up again after one.
 */
#include "content/goals/achievement_data.h"
#include "platform/game_services.h"
#include "platform/platform.h"
#include "progression/clock/time_manager.h"
#include "progression/goals/achievement_instance.h"
#include "progression/goals/task_instance.h"
#include "progression/progression_fixture.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;
using namespace testing;

namespace {

struct DailyTasks : ProgressionFixture {
    // Throws when no task counts the metric, so a wrong draw ends the test with the name of what
    // is missing.
    static TaskInstance& TaskOn(const std::string& metric) {
        for (const auto& task : Data().GetDailyTasks()) {
            if (task->GoalData()->TrackedValue() == metric) return *task;
        }
        throw std::logic_error("No task counts " + metric);
    }
};

TEST_F(DailyTasks, ADrawHasOneOfEachAvailableTypeAndIsToppedUpAtTheNextStart) {
    StartServices();
    // The draw is random, so one good result would prove little.
    for (int draw = 0; draw < 10; ++draw) {
        Data().GenerateNewDailyTasks();
        ASSERT_THAT(Data().GetDailyTasks(), SizeIs(2));
        // The lookups matter more than the comparison: TaskOn throws if either type was not drawn.
        EXPECT_NE(&TaskOn("CustomerServed"), &TaskOn("LevelsCompleted"));
    }
    Data().SetPlayerFlag("TipsEnabled");
    // These tips are earned before the task exists and must not count towards it.
    Data().AdvanceMetric("TipsEarned", 120);
    Restart();
    EXPECT_THAT(Data().GetDailyTasks(), SizeIs(3));
    EXPECT_EQ(TaskOn("TipsEarned").PercentCompleted(), 0);
}

TEST_F(DailyTasks, ASavedTaskFollowsItsMetricAndItsReset) {
    StartServices();
    // The tasks now come from the save instead of from a fresh draw.
    Restart();
    TaskInstance& streak = TaskOn("LevelsCompleted");
    std::vector<float> progress;
    std::vector<bool> claimable;
    streak.OnTrackedValueUpdate.Add(this, [&](float completion) { progress.push_back(completion); });
    streak.OnPayoutCanBeCollected.Add(this, [&](bool status) { claimable.push_back(status); });

    Data().AdvanceMetric("LevelsLost");
    EXPECT_EQ(streak.PercentCompleted(), 0.25f) << "A reset leaves the reset amount, even below a metric of 0.";
    // The target is 4 and the reset left 1, so three more levels complete it.
    EXPECT_TRUE(streak.ProjectedIsCompleted(3));
    for (const int levels : {1, 2, 1}) Data().AdvanceMetric("LevelsCompleted", levels);
    // The counts are 2, 4 and 5 out of 4. The reset sends no update, and going past the target
    // does not announce the payout again.
    EXPECT_THAT(progress, ElementsAre(0.5f, 1, 1.25f));
    EXPECT_THAT(claimable, ElementsAre(true));
}

TEST_F(DailyTasks, EachPaysOnceAndTheLastUnlocksThePrize) {
    StartServices();
    std::string events;
    Data().OnDailyTaskPayoutCollected.Add(this, [&] { events += "task "; });
    Data().OnAllDailyTasksPayoutCollected.Add(this, [&] { events += "all "; });
    Data().OnDailyTaskPrizeReceived.Add(this, [&] { events += "prize"; });
    for (const auto& task : Data().GetDailyTasks()) {
        EXPECT_FALSE(Data().CanReceiveDailyTaskPrize());
        task->FakeCompletion();
        EXPECT_TRUE(Data().HasRecievableDailyTaskPayout());
        // One of them is a mystery reward, which is still being paid at the second tap.
        task->CollectPayout();
        task->CollectPayout();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(Balance(SOFT), 307);
    EXPECT_EQ(Balance(HARD), 13);
    EXPECT_THAT(AnalyticsEvents("daily_task_completed"), SizeIs(2));

    EXPECT_TRUE(Data().CanReceiveDailyTaskPrize());
    EXPECT_EQ(Data().GetCurrentDailyPrize()->GetRewardCountValue(), 2);
    Data().HandleReceivingDailyTaskPrize();
    // The second call must neither pay nor send the event again, so the prize appears once in the
    // list.
    Data().HandleReceivingDailyTaskPrize();
    EXPECT_EQ(events, "task task all prize");
    Restart();
    EXPECT_TRUE(Data().AreAllDailyTasksClaimed());
    EXPECT_FALSE(Data().CanReceiveDailyTaskPrize());
}

TEST_F(DailyTasks, TheDayTurnsOverAtStartUpOnly) {
    StartServices();
    EXPECT_THAT(AnalyticsEvents("daily_task_incomplete"), IsEmpty());
    EXPECT_EQ(Data().GetMetric("DaysNotPlayed"), 0u);

    TaskOn("CustomerServed").FakeCompletion();
    Data().HandleReceivingDailyTaskPrize();
    // From noon to 01:00 on the next day. The tasks stay as they are while the game runs, so
    // nobody loses one in the middle of play.
    PassTime(13 * HOUR);
    EXPECT_TRUE(TaskOn("CustomerServed").IsCompleted());

    Restart();
    EXPECT_FALSE(TaskOn("CustomerServed").IsCompleted());
    EXPECT_FALSE(Data().HasReceivedDailyTaskPrize());
    EXPECT_EQ(Data().GetMetric("DaysPlayed"), 1u);
    const auto incomplete = AnalyticsEvents("daily_task_incomplete");
    // One event for two tasks, as the completed one is not reported.
    ASSERT_THAT(incomplete, SizeIs(1));
    EXPECT_EQ(incomplete[0].Get<int>("time_left_idle"), 13);

    Restart(3 * DAY);
    EXPECT_EQ(Data().GetMetric("DaysPlayed"), 1u);
    // From 01:00 on the second day to 01:00 on the fifth, two whole days go by without a start.
    // Coming back after such a gap does not add to DaysPlayed.
    EXPECT_EQ(Data().GetMetric("DaysNotPlayed"), 2u);
}

TEST_F(DailyTasks, AnOffsetMovesTheTurnOverWithoutRepeatingIt) {
    ChangeContent("static_data.json", {{"dayResetOffset", HOUR}});
    StartServices();
    // It is noon, and an offset of one hour brings the turn-over forward to 23:00 UTC.
    EXPECT_EQ(ServiceLocator::Get<TimeManager>()->TimeTillNextDay(), 11 * HOUR);
    // At 22:50, 23:10, 23:30 and 00:10 UTC.
    for (const auto& [minutesAway, days] :
         {std::pair(650, 0u), std::pair(20, 1u), std::pair(20, 1u), std::pair(40, 1u)}) {
        // The day changes between the first two starts. Midnight passes before the last one and
        // must not count as a second change.
        Restart(minutesAway * 60);
        EXPECT_EQ(Data().GetMetric("DaysPlayed"), days);
    }
}

struct Achievements : ProgressionFixture {
    Achievements() { StartServices(); }

    static AchievementInstance& Achievement(const std::string& id) { return *Data().GetAchievementByID(id); }

    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& achievement : Data().GetVisibleAchievements()) ids.push_back(achievement->GoalData()->ID());
        return ids;
    }
};

TEST_F(Achievements, TheNextInAChainCountsFromWhenItIsUnlocked) {
    EXPECT_THAT(Listed(), ElementsAre("famous", "regular", "pans", "kitted"));
    Data().AdvanceMetric("CustomerServed", 25);
    EXPECT_FALSE(Achievement("famous").CanRecievePayout());
    // The list puts what can be claimed first and what has been claimed last, with the others
    // between them in their usual order.
    EXPECT_THAT(Listed(), ElementsAre("regular", "famous", "pans", "kitted"));

    Achievement("regular").CollectPayout();
    EXPECT_EQ(Balance(HARD), 11);
    EXPECT_THAT(AnalyticsEvents("achievement_completed"), SizeIs(1));
    EXPECT_THAT(Listed(), ElementsAre("famous", "pans", "kitted", "regular"));
    Data().AdvanceMetric("CustomerServed", 5);
    Restart();
    // Five of 20 customers: the 25 served before the unlocking are left out, and the restart keeps
    // that starting point.
    EXPECT_EQ(Achievement("famous").PercentCompleted(), 0.25f);
    EXPECT_FALSE(Data().HasRecievableAchievementPayout());
}

TEST_F(Achievements, UpgradeAchievementsCountFinishedItemsOfStandardWorlds) {
    Data().SetInventoryItemCount("one_pan", 3);
    // This item is finished too, but its world is not a standard one, so it adds nothing below.
    Data().SetInventoryItemCount("fair_pan", 3);
    // A reset does not bring this kind back to zero, because its progress is read from the items
    // owned.
    Achievement("pans").ResetProgress();
    EXPECT_EQ(Achievement("pans").PercentCompleted(), 0.5f);
    EXPECT_EQ(Achievement("kitted").PercentCompleted(), 0.5f);

    Data().SetInventoryItemCount("one_egg", 2);
    // Both items of world one are finished by now, but the achievement can be claimed only with
    // that world loaded.
    LoadWorld("two");
    EXPECT_FALSE(Achievement("kitted").CanRecievePayout());
    LoadWorld("one");
    EXPECT_TRUE(Achievement("kitted").CanRecievePayout());
}

TEST_F(Achievements, WhicheverOfTheGameAndThePlatformIsBehindCatchesUp) {
    Data().AdvanceMetric("CustomerServed", 8);
    // Progress in the game is now 8 - 6 = 2 out of 10, behind the 50 percent that the platform is
    // told next.
    Achievement("regular").SetInitialTrackedValue(6);
    Platform::Get().gameServices->ReportProgress("p_regular", 50);
    RunFrames(3);
    Restart();
    RunSeconds(1);
    // The game catches up by moving the start back from 6 to 3, since 8 - 3 is half of 10.
    EXPECT_EQ(Achievement("regular").InitialTrackedValue(), 3u);

    std::vector<PlatformAchievement> onPlatform;
    Platform::Get().gameServices->LoadAchievements({this, [&](const auto& loaded) { onPlatform = loaded; }});
    RunFrames(3);
    // Here the platform was behind: 8 customers out of 20 are reported as 40 percent.
    EXPECT_THAT(onPlatform, Contains(FieldsAre("p_famous", DoubleNear(40, 0.01))));
}

} // namespace
