/*
 * Drives the reward popups by taps and checks both what the player sees and what is paid. A test
 * opens a popup, presses its buttons by path and reads the labels. Several then call Launch again,
 * so that balances, flags and the daily index are read by a run that did not make the change
 * itself. TearDown fails a test that leaves an error in the log, so a test that provokes errors on
 * purpose empties log.errors before it ends.
 */
#include <gmock/gmock.h>

#include <functional>

#include "content/core/translation.h"
#include "content/market/appliance_data.h"
#include "content/world/world_data.h"
#include "engine/ui/controls/button.h"
#include "meta/candy/candy_popup.h"
#include "meta/daily_reward/daily_reward_popup.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "meta/goals/daily_tasks_completed_popup.h"
#include "meta/goals/tasks_achievements_popup.h"
#include "meta/market/market_item_timer_popup.h"
#include "meta/market/market_layouts.h"
#include "meta/watch_and_earn/watch_and_earn_popup.h"
#include "platform/platform.h"
#include "popup_driver_fixture.h"
#include "progression/clock/time_manager.h"
#include "progression/goals/achievement_instance.h"
#include "progression/goals/task_instance.h"
#include "progression/rewards/multi_reward_reward.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The paths by which the tutorial finds the two buttons.
constexpr auto DAILY_CLAIM = "Daily_Reward_Popup(Clone)/Content/Claim/Buttons/Button - Claim";
// Both popups have a "Button - Claim", so each path begins at its popup to say which one is meant.
constexpr auto GIFT_CLAIM = "Popup_GiftBoxReward(Clone)/Buttons/Button - Claim";

struct RewardScreens : testing::Test, PopupDriverFixture {
    void SetUp() override { Launch(); }
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // Currencies and inventory items are counted in different places, and the reward's id decides
    // which count is read. Tests compare the count before and after, and so need not know which
    // kind the content hands out.
    static int64_t Owned(const ItemReward& reward) {
        const std::string id = reward.GetRewardID();
        return Data().IsCurrency(id) ? Data().GetCurrencyValue(id) : Data().GetInventoryItemCount(id);
    }

    /// A letter for each day: Today, toMorrow or a dot.
    std::string Week() const {
        // A day counts as Today or Tomorrow when the tag on that face has text in view. On the
        // first day of the week the result is "TM.....", on the last "M.....T".
        std::string week;
        for (int day = 1; day <= 7; ++day) {
            const auto shows = [&](const char* look) {
                return !TextAt(Format("Day {0}/Face/{1}/Tag/Day", day, look)).empty();
            };
            week += shows("Today") ? 'T' : shows("Tomorrow") ? 'M' : '.';
        }
        return week;
    }
};

// Doubling belongs to today's reward only: day 1 must show twice its amount while day 2 keeps its
// own, and the doubled sum must arrive once however often the buttons are pressed.
TEST_F(RewardScreens, ADoubledDailyRewardIsPaidOnceAndTomorrowsIsNotDoubled) {
    const int64_t coins = Coins();
    const auto week = Data().GetCurrentDailyRewardWeek();
    const int64_t amount = week[0]->GetRewardCountValue();
    Open(DailyRewardPopupTemplate());

    // The first video is left after a second. That must neither double the amount nor use up the
    // button, since the next tap needs it again.
    Tap("Button - Double");
    CloseVideo(false);
    EXPECT_EQ(TextAt("Day 1/Face/Amount"), FormatNumber(amount, "n0"));
    Tap("Button - Double");
    CloseVideo();
    EXPECT_EQ(TextAt("Day 1/Face/Amount"), FormatNumber(2 * amount, "n0"));
    EXPECT_EQ(TextAt("Day 2/Face/Amount"), FormatNumber(week[1]->GetRewardCountValue()));
    EXPECT_FALSE(driver->CanTap("Button - Double"));

    // Claiming here only brings up the gift box, so the coins have not moved yet; the claim in the
    // gift box pays. The popup list read after that would also betray a second gift box opened by
    // the second press.
    PressTwice(DAILY_CLAIM);
    EXPECT_EQ(Coins(), coins);
    PressTwice(GIFT_CLAIM);
    EXPECT_THAT(driver->PopupIDs(), ElementsAre("Daily_Reward_Popup"));
    EXPECT_EQ(TextAt("Wait Header/Stage/Reward/Face/Medallion/Amount"), FormatNumber(week[1]->GetRewardCountValue()));
    EXPECT_FALSE(driver->CanTap(DAILY_CLAIM));

    // The cooldown began at the claim, so the extra second runs past its end with the popup still
    // open. The label has to stop at zero.
    driver->Skip(double(Data().DailyRewardCooldown()));
    driver->Wait(1);
    EXPECT_EQ(TextAt("Timer/Label"), "00:00");

    // A new run reads what was saved. The index counts from zero, so 1 means that the second day
    // is next.
    Launch();
    EXPECT_EQ(Coins(), coins + 2 * amount);
    EXPECT_EQ(Data().GetCurrentDailyRewardIndex(), 1);
}

TEST_F(RewardScreens, TodayAndTomorrowGoRoundTheWeek) {
    // Counted before the first popup opens. A popup that left its handler behind on closing would
    // raise the count with each of the seven rounds.
    const size_t ticks = ServiceLocator::Get<TimeManager>()->UpdateTick.HandlerCount();
    // One round for each day. In the last one today is day 7, and tomorrow is day 1 again.
    for (const char* week : {"TM.....", ".TM....", "..TM...", "...TM..", "....TM.", ".....TM", "M.....T"}) {
        Open(DailyRewardPopupTemplate());
        EXPECT_EQ(Week(), week);
        Tap(DAILY_CLAIM);
        Tap(GIFT_CLAIM);
        // Claiming does not move the marks. They move when the popup is opened again after the
        // cooldown.
        EXPECT_EQ(Week(), week);
        Tap("Button - Close");
        driver->Skip(double(Data().DailyRewardCooldown()));
    }
    EXPECT_EQ(ServiceLocator::Get<TimeManager>()->UpdateTick.HandlerCount(), ticks);
}

/// For a test that changes the content before the first start.
struct RewardScreensOnOwnContent : RewardScreens {
    // The inherited SetUp would launch before the test has changed anything. Here driver stays
    // empty until the test calls Launch itself.
    void SetUp() override {}
};

// Three rewards for seven places: days 1 to 3 show their amounts and can be tapped, the rest show
// nothing.
TEST_F(RewardScreensOnOwnContent, AShortWeekHidesTheDaysItCannotFill) {
    ChangeContent("static_data.json", {{"initialDailyRewardWeek", Json::Parse(R"([
        {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 10},
        {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 20},
        {"rewardType": "currency", "rewardID": "hard_currency", "rewardAmount": 3}])")}});
    Launch();
    Open(DailyRewardPopupTemplate());
    // Day 4 is the first that has no reward and day 7 the last place of the week.
    for (const auto& [day, amount] : {std::pair{1, "10"}, {2, "20"}, {3, "3"}, {4, ""}, {7, ""}}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(TextAt(Format("Day {0}/Face/Amount", day)), amount);
        EXPECT_EQ(driver->CanTap(Format("Week/Day {0}", day)), day <= 3);
    }
    // The short week is reported once and no more. The report is expected, so it is removed before
    // TearDown looks.
    EXPECT_EQ(log.Count("not the correct length"), 1);
    log.errors.clear();
}

TEST_F(RewardScreens, WithoutAVideoTheDailyRewardStaysSingle) {
    Open(DailyRewardPopupTemplate());
    const std::string amount = TextAt("Day 1/Face/Amount");
    // The first round has a network but a video that fails to show, the second has no network at
    // all. Both must end in a message, with the amount left as it was.
    for (const bool offline : {false, true}) {
        Platform::Get().faults = {.networkOff = offline, .adShowFails = !offline};
        Tap("Button - Double");
        EXPECT_EQ(driver->PopupIDs().back(), "Generic_Popup");
        Tap("Button - Positive");
        EXPECT_EQ(TextAt("Day 1/Face/Amount"), amount);
    }
    // The faults are deliberate, so whatever they log must not fail the test.
    log.errors.clear();
}

TEST_F(RewardScreens, TheGiftBoxShowsAndGrantsEachPartOfABundle) {
    const auto week = Data().GetCurrentDailyRewardWeek();
    // The sum works only while the two days hold different rewards. If both paid the same
    // currency, 10 and 20 would raise that balance by 30, and counting it twice would give 60.
    const int64_t before = Owned(*week[0]) + Owned(*week[1]);
    int claims = 0;
    Open(GiftBoxPopupTemplate())
        ->ShowReward(std::make_shared<MultiRewardReward>(RewardList{week[0], week[1]}), false,
                     {this, [&] { ++claims; }});
    // Two steps up from the button, past Buttons, lies the popup, whose Rewards has one child for
    // each part of the bundle.
    EXPECT_EQ(driver->FindTappable(GIFT_CLAIM)->object->Parent()->Parent()->Find("Rewards")->Children().size(), 2u);

    // Two presses must report one claim and pay each part once.
    PressTwice(GIFT_CLAIM);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Owned(*week[0]) + Owned(*week[1]) - before,
              week[0]->GetRewardCountValue() + week[1]->GetRewardCountValue());
}

TEST_F(RewardScreens, ClaimingTheLastTaskBringsTheDailyPrize) {
    const auto popup = Open(TasksAchievementsPopupTemplate());
    std::vector<GoalPtr> chosen;
    popup->OnGoalGoSelected.Add(this, [&](Ref<TasksAchievementsPopup>, GoalPtr goal) { chosen.push_back(goal); });
    // The tap must report exactly one goal, and that goal must be one of today's tasks.
    driver->Tap(popup->InitialGoButton()->Object());
    EXPECT_THAT(chosen, ElementsAre(testing::AnyOfArray(
                            std::vector<GoalPtr>(Data().GetDailyTasks().begin(), Data().GetDailyTasks().end()))));
    Tap("Button - Close");

    // Completes the tasks without playing, while the popup is closed, so that the next opening
    // finds all of them waiting to be claimed.
    for (const auto& task : Data().GetDailyTasks()) task->FakeCompletion();
    Open(TasksAchievementsPopupTemplate());
    Tap("Tab - Tasks");
    EXPECT_EQ(TextAt("Tab - Tasks/Notification/Mark"), "!");
    EXPECT_EQ(TextAt("Prize/Hints/Label"), Translate("Tasks_PrizeHint"));
    // The path is the same on each pass, and Tap waits for a button that answers. Each pass has to
    // claim another task, or the number of events at the end falls short.
    for (size_t i = 0; i < Data().GetDailyTasks().size(); ++i) Tap("Button - Claim");

    // Read after the tasks have paid, because a task may pay in the same currency as the prize.
    const auto prize = Data().GetCurrentDailyPrize();
    const int64_t before = Owned(*prize);
    // Nothing was tapped to bring the gift box up; the last claim has to do that.
    Tap(GIFT_CLAIM);
    EXPECT_EQ(TextAt("Tab - Tasks/Notification/Mark"), "");
    EXPECT_EQ(TextAt("Prize/Hints/Label"), Translate("Tasks_PrizeWon"));
    EXPECT_EQ(TextAt("Gems/Label"), FormatNumber(Gems(), "n0"));

    // The prize and its flag must come from the save. The events still include those of the run
    // before.
    Launch();
    EXPECT_EQ(Owned(*prize), before + prize->GetRewardCountValue());
    EXPECT_TRUE(Data().HasReceivedDailyTaskPrize());
    EXPECT_EQ(AnalyticsEvents("daily_task_completed").size(), Data().GetDailyTasks().size());
}

// Opens the popup directly, with no task completed, so the grant and the flag must come from its
// own button.
TEST_F(RewardScreens, ThePrizePopupGrantsOnce) {
    const auto prize = Data().GetCurrentDailyPrize();
    const int64_t before = Owned(*prize);
    Open(DailyTasksCompletedPopupTemplate());
    PressTwice("Button - Claim");
    EXPECT_EQ(Owned(*prize), before + prize->GetRewardCountValue());
    EXPECT_TRUE(Data().HasReceivedDailyTaskPrize());
}

TEST_F(RewardScreens, AWaitingAchievementOpensItsTabAndPays) {
    const auto achievement = Data().GetVisibleAchievements().front();
    achievement->FakeCompletion();
    const auto reward = achievement->GoalData()->Reward();
    const int64_t before = Owned(*reward);

    // No tab is tapped before the claim, so the popup has to open on the achievements by itself.
    Open(TasksAchievementsPopupTemplate());
    EXPECT_EQ(TextAt("Tab - Achievements/Notification/Mark"), "!");
    Tap("Button - Claim");
    EXPECT_EQ(TextAt("Tab - Achievements/Notification/Mark"), "");
    EXPECT_EQ(TextAt("Gems/Label"), FormatNumber(Gems(), "n0"));

    Launch();
    EXPECT_EQ(Owned(*reward), before + reward->GetRewardCountValue());
    // Looked up anew by id, because the instance held here comes from the run that has ended.
    EXPECT_TRUE(Data().GetAchievementByID(achievement->GoalData()->ID())->HasReceivedPayout());
    EXPECT_EQ(AnalyticsEvents("achievement_completed").size(), 1u);
}

TEST_F(RewardScreens, WatchAndEarnPaysUpToItsLimitAndReopensByItself) {
    const int64_t gems = Gems();
    const int views = Data().MaxWatchAndEarn();
    const int pay = ServiceLocator::Get<AdManager>()->GetRewardForPlacement("WatchAndEarn")->RewardAmount();
    Open(WatchAndEarnPopupTemplate());

    // A video left early pays nothing and costs no view: the loop below still expects the full
    // count at first.
    Tap("Button - Watch");
    CloseVideo(false);
    // The label is read before each video, so a limit of 3 would show 3, 2 and 1. After that the
    // button must be dead.
    for (int left = views; left > 0; --left) {
        EXPECT_EQ(TextAt("Count/Label"), FormatNumber(left));
        Tap("Button - Watch");
        CloseVideo();
    }
    EXPECT_FALSE(driver->CanTap("Button - Watch"));

    Launch();
    EXPECT_EQ(Gems(), gems + views * pay);
    const auto events = AnalyticsEvents("watch_and_earn");
    ASSERT_EQ(std::ssize(events), views);
    EXPECT_EQ(events[0].Get<std::string>("rewardType"), "hard_currency");

    // The spent limit outlasts the restart. Once the refresh time has passed, the button has to
    // come alive in the popup that is already open.
    Open(WatchAndEarnPopupTemplate());
    EXPECT_FALSE(driver->CanTap("Button - Watch"));
    driver->Skip(double(Data().WatchAndEarnRefreshTime()));
    driver->Wait(1);
    EXPECT_TRUE(driver->CanTap("Button - Watch"));
}

TEST_F(RewardScreens, AVideoWithoutARewardShowsGrantsAndSpendsNothing) {
    // The videos still play, but the configuration names no reward for them. Watching one must
    // then leave both the gems and the remaining views alone.
    ChangeContent("AdConfig.json", {{"rewards", JsonList()}});
    Launch();
    const int64_t gems = Gems();
    Open(WatchAndEarnPopupTemplate());
    EXPECT_EQ(TextAt("Screen/Reward"), "");
    Tap("Button - Watch");
    CloseVideo();
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Data().GetAvaliableWatchAndEarns(), Data().MaxWatchAndEarn());
    log.errors.clear();
}

TEST_F(RewardScreens, TwoFingersOnAVideoButtonPlayOneVideoAndTellOfNoFault) {
    // What a popup needs before it offers its video differs, so each case brings its own way to
    // open it.
    struct Case {
        const char* button;
        std::function<void()> open;
    };
    const auto openTimer = [this] {
        Data().LoadWorld("diner");
        // Gives the world a few frames to load before its appliances are asked for.
        driver->RunFrames(5);
        // Its next level takes longer to deliver than a video saves.
        Data().SetInventoryItemCount("diner_blender", 2);
        const auto blender = Data().CurrentWorld()->GetApplianceByID("diner_blender");
        Data().AddMarketItemConverter(*blender);
        Open(market::TimerPopupTemplate(market::Kind::Appliance))->DisplayMarketItem(blender);
    };
    // With no candy left and the machine's time stamp set to now, the popup is opened while the
    // player still has to wait.
    const auto openCandy = [this] {
        Data().SetInventoryItemCount("candy", 0);
        Data().SetTimeStampToNow("candyMachine");
        Open(CandyPopupTemplate());
    };
    for (const auto& c : {Case{"Button - Watch", [this] { Open(WatchAndEarnPopupTemplate()); }},
                          Case{"Button - Double", [this] { Open(DailyRewardPopupTemplate()); }},
                          Case{"Button - Video", openCandy}, Case{"Button - Speed Up", openTimer}}) {
        SCOPED_TRACE(c.button);
        Launch();
        Data().SetInventoryItemCount("candyAdWatchToken", 1);
        c.open();
        // Noted before the presses, so that any popup the second press adds, such as a message
        // about a missing video, makes the lists differ.
        const auto shown = driver->PopupIDs();
        PressTwice(c.button);
        CloseVideo();
        EXPECT_EQ(driver->PopupIDs(), shown) << "The second press is the same request, not a missing video.";
    }
}

} // namespace
