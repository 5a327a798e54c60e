/*
 * Checks the daily reward from the gift box to the reminder for the next day. Collecting opens a
 * popup, and the reward is paid and the week moved on after its claim button is pressed. The place
 * in the week is saved as an index, which missed days do not change.
 */
#include "app/popups/generic_popup.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "progression/progression_fixture.h"
#include "progression/rewards/item_reward.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;
using namespace testing;

namespace {

struct DailyReward : ProgressionFixture {
    // Presses the claim button and runs frames until the callback comes, as the payment takes some
    // time.
    void Collect(bool doubled = false) {
        bool collected = false;
        Data().CollectDailyReward(doubled, {this, [&] { collected = true; }});
        SettledPopup<GiftBoxPopup>()->HandleClaimButton();
        ASSERT_TRUE(RunUntil([&] { return collected; }));
    }

    static int64_t NextAmount() {
        return Data().GetCurrentDailyRewardWeek().at(Data().GetCurrentDailyRewardIndex())->GetRewardCountValue();
    }
};

TEST_F(DailyReward, TheWeekRunsPastItsSeventhDayWhateverDaysAreMissed) {
    StartServices();
    for (int day = 0; day < 7; ++day) {
        ASSERT_TRUE(Data().IsDailyRewardAvaliable());
        EXPECT_EQ(Data().GetCurrentDailyRewardIndex(), day);
        Collect(day == 6);
        Restart(DAY - 10);
        EXPECT_FALSE(Data().IsDailyRewardAvaliable());
        EXPECT_NEAR(Data().GetTimeTillNextDailyReward(), 10, 1);
        // The gap grows from no missed day to six, and the index must still go up by one.
        PassTime(10 + day * DAY);
    }
    // The balance starts at 10; days one to six pay 1 to 6, and the doubled seventh pays 14.
    EXPECT_EQ(Balance(HARD), 10 + 1 + 2 + 3 + 4 + 5 + 6 + 2 * 7);
    Collect();
    EXPECT_EQ(Balance(SOFT), 300 + 101);
    EXPECT_EQ(Data().GetCurrentDailyRewardIndex(), 1);
}

TEST_F(DailyReward, AGiftThatIsNeverClaimedIsStillWaiting) {
    StartServices();
    Data().CollectDailyReward(false);
    ASSERT_TRUE(SettledPopup<GiftBoxPopup>());
    Restart();
    EXPECT_TRUE(Data().IsDailyRewardAvaliable());
    EXPECT_EQ(NextAmount(), 1);
    EXPECT_EQ(Balance(HARD), 10);
}

TEST_F(DailyReward, AnIndexOutsideTheWeekStartsTheNextOne) {
    // The unknown type is left out, which makes a week of one reward, so that index 1 already lies
    // outside it.
    ChangeContent("static_data.json", Json::ParseRecord(R"({"dailyRewardListing": [{"rewardType": "worldToken"},
        {"rewardType": "currency", "rewardID": "soft_currency", "rewardAmount": 55}]})"));
    StartServices();
    EXPECT_TRUE(log.Contains("Unrecognized daily reward type: worldToken"));
    for (const int index : {-1, 1, 99}) {
        ChangeSavedPlayer({{"dailyRewardIndex", index}});
        StartServices();
        EXPECT_EQ(NextAmount(), 55) << index;
    }
}

TEST_F(DailyReward, TheReminderWaitsForTheTutorialAndThenForConsent) {
    StartServices();
    const auto hasReminder = [] {
        return ServiceLocator::Get<NotificationManager>()->HasSetNotification("dailyRewardNotification");
    };
    // No day has to pass between the three collections, since collecting does not itself check
    // that the reward is due.
    Collect();
    EXPECT_FALSE(SettledPopup());

    Data().SetPlayerFlag("DailyRewardTutorial");
    Collect();
    SettledPopup<GenericPopup>()->HandleNegativeButton();
    RunSeconds(1);
    EXPECT_FALSE(hasReminder());

    // Refusing is not final: the question comes again with the next reward.
    Collect();
    SettledPopup<GenericPopup>()->HandlePositiveButton();
    EXPECT_TRUE(RunUntil(hasReminder));
}

} // namespace
