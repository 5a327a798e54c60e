#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "played_game_fixture.h"
#include "progression/clock/date_utils.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;

struct PlayedReminders : testing::Test, PlayedGameFixture {
    /// The title and the seconds till it falls due of each reminder in the schedule that the game keeps.
    std::vector<std::pair<std::string, int64_t>> Scheduled() {
        Play({"wait 0.1"});
        const KeyedRecord file = Json::ParseRecord(Files::Read(dataFolder / "notification_schedule.json").value());
        std::vector<std::pair<std::string, int64_t>> scheduled;
        for (const JsonValue& entry : file.ListAt("scheduled")) {
            const KeyedRecord& notification = entry.AsRecord();
            scheduled.emplace_back(notification.Get<std::string>("title"),
                                   notification.Get<int64_t>("fireTime") - DateUtils::UnixTime());
        }
        return scheduled;
    }

    /// The same, in whole hours.
    std::vector<std::pair<std::string, int64_t>> ScheduledHours() {
        auto scheduled = Scheduled();
        for (auto& [title, seconds] : scheduled) seconds = (seconds + HOUR / 2) / HOUR;
        return scheduled;
    }
};

TEST_F(PlayedReminders, AreSetReplacedAndCancelledByIdKeptOverARestartAndShownWhenDueInTheBackground) {
    Launch(START_TIME);
    Play({"skip-tutorials", "flag DailyRewardTutorial MarketEnabled", "give soft_currency 5000", "wait 1",
          "tap Button - Settings", "wait 1", "tap Notifications Row/Notifications", "wait 1", "tap Button - Positive",
          "wait 1", "tap Settings_Popup(Clone)/Panel/Button - Close", "wait 1"});
    // The come-back reminder is set at every start and resume; the dinner reminder only when it is not set yet.
    EXPECT_THAT(ScheduledHours(), ElementsAre(Pair("Dinner time!", 6), Pair("The stove is getting cold", 72)));

    // The first upgrade of the eggs comes at once; the second takes two minutes, and its reminder has the item's id.
    Play({"tap Button - Market", "wait 1", "tap Ingredients/Shelf/Item 1", "wait 1.5", "tap Buttons/Button - Buy",
          "wait 2", "tap Button - Claim", "wait 2", "tap Ingredients/Shelf/Item 1", "wait 1.5",
          "tap Buttons/Button - Buy", "wait 2"});
    auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[2].first, "Your delivery is here!");
    const int64_t deliveryDue = scheduled[2].second;

    Play({"tap Ingredients/Shelf/Item 1", "wait 1.5", "tap Button - Speed Up", "wait 15",
          "tap HouseClip/Corner/Button - Close", "wait 2"});
    scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 3u) << "A speed-up replaces the reminder.";
    EXPECT_LT(scheduled[2].second, deliveryDue - 60);
    EXPECT_GT(scheduled[2].second, deliveryDue - 90);
    Play({"tap Button - Deliver", "wait 2"});
    EXPECT_EQ(Scheduled().size(), 2u) << "Paying for the delivery cancels it.";

    Launch(START_TIME + 3600);
    EXPECT_THAT(ScheduledHours(), ElementsAre(Pair("Dinner time!", 5), Pair("The stove is getting cold", 72)));
    // What falls due in front of the player is taken away; in the background it is shown.
    driver->Skip(6 * HOUR);
    Play({"wait 1", "pause"});
    driver->Skip(3 * DAY);
    Play({"wait 1", "resume", "wait 1"});
    EXPECT_EQ(log.Count("Showing the notification \"Dinner time!\""), 1);
    EXPECT_EQ(log.Count("Showing the notification \"The stove is getting cold\""), 1);
}

} // namespace
