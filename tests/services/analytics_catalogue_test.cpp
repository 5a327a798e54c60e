/*
 * Plays a long scripted session on two launches two days apart, and then reads the logs to see
 * that the expected events and user properties were written with their keys. The script comes
 * first and the checks after it, so a step that no longer works shows up as an event that is not
 * found. The checks name the least that must be present, and extra keys or events do not break
 * them, except where a count or an absence is tested.
 */
#include <gmock/gmock.h>

#include "played_game_fixture.h"
#include "progression/goals/achievement_instance.h"
#include "progression/goals/task_instance.h"

using testing::IsSupersetOf;

namespace {

struct AnalyticsCatalogue : testing::Test, PlayedGameFixture {};

// Drops the values, because the checks are about which keys are present. Used for the parameters
// of events as well as for user properties.
std::vector<std::string> KeysOf(const KeyedRecord& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record) keys.push_back(key);
    return keys;
}

// One test for the whole session, because the later steps build on the progress, items and
// currency of the earlier ones.
TEST_F(AnalyticsCatalogue, EveryEventAndUserPropertyOfThePlayedGameReachesTheLogWithItsKeys) {
    Launch(START_TIME);
    Play({"until Button - Accept", "tap Button - Accept", "wait 3"});
    // The start two days later reports the daily tasks left undone. Then the first level, which a tutorial leads
    // through.
    Launch(START_TIME + 2 * 86400);
    // Each "until" comes before the tap on a button that appears only when the level is over. The
    // tutorials are skipped after the first level and not before it, since TutorialStart and
    // TutorialEnd have to come from a tutorial that really ran.
    Play({"play", "until Button - Continue", "tap Button - Continue", "wait 5", "skip-tutorials"});
    // A level with a power-up, and one trip to the holding tray and back.
    Play({"give PowerUp_DoubleCoins 1", "level diner_2_1 PowerUp_DoubleCoins", "wait 6", "tap FridgeSlot1", "wait 3",
          "tap HoldingTray", "wait 3", "tap HoldingTray", "wait 3", "play", "until Button - Continue",
          "tap Button - Continue", "wait 5"});
    // A level lost, its continue declined, and tried again.
    Play({"level diner_3_3", "play idle", "until Button - Decline", "tap Button - Decline", "until Button - Retry",
          "tap Button - Retry", "wait 3", "play", "until Button - Continue", "tap Button - Continue",
          "until Popup_GiftBoxReward(Clone)/Buttons/Button - Claim",
          "tap Popup_GiftBoxReward(Clone)/Buttons/Button - Claim", "wait 2"});
    // An upgrade in the market.
    Play({"flag MarketEnabled EnableTasks", "give soft_currency 2000", "give hard_currency 500",
          "until Button - Market", "tap Button - Market", "wait 1", "tap Ingredients/Shelf/Item 1", "wait 1.5",
          "tap Market_Purchase(Clone)/Panel/Buttons/Button - Buy", "wait 2", "tap Button - Claim", "wait 2",
          "tap Store_Market(Clone)/Button - Close", "wait 1"});
    // Power-ups for gems, and gems for money, in the store.
    Play({"tap Button - Store", "wait 1", "tap Tab - Power-ups", "wait 1", "tap Product - no_burn_3/Button - Buy",
          "wait 2", "tap Tab - Bundles", "wait 1", "tap Product - bundle_cook/Button - Buy", "wait 2",
          "tap Button - Confirm", "wait 3", "tap Store_Premium(Clone)/Button - Close", "wait 1"});
    // A watch-and-earn video.
    Play({"tap Button - WatchAndEarn", "wait 1", "tap Button - Watch", "wait 15", "tap HouseClip/Corner/Button - Close",
          "wait 2", "tap Watch_And_Earn_Popup(Clone)/Panel/Button - Close", "wait 1"});
    // A daily task and an achievement, done by a short cut and collected by tapping.
    Data().GetDailyTasks().front()->FakeCompletion();
    // Both completions come before the panel is opened, so the script finds one reward to claim on
    // each tab. The lists must not be empty, as front is used unchecked.
    Data().GetVisibleAchievements().front()->FakeCompletion();
    Play({"tap Button - Tasks", "wait 1", "tap Tab - Tasks", "wait 1", "tap Button - Claim", "wait 2",
          "tap Tab - Achievements", "wait 1", "tap Button - Claim", "wait 2"});

    // Every level played here is won, so each "level_end" has the keys of a won level.
    struct Row {
        const char* event;
        // The least an event must carry; an empty list still asks for the event itself and for the
        // keys common to all rows.
        std::vector<std::string> keys;
        /// Sent before the player's record is loaded, and so without the balances.
        bool early = false;
    };
    // Each row finds its events by name, so the order of the table does not matter.
    for (const Row& row : {
             Row{"AnalyticsEnabled", {"AnalyticsManagers"}, true},
             Row{"install", {}, true},
             Row{"language_selected", {"language_id", "set_by_system"}, true},
             Row{"TutorialStart", {"tutorial_id"}},
             Row{"TutorialEnd", {"tutorial_id"}},
             Row{"level_start", {"world", "level"}},
             Row{"level_end",
                 {"reward_cash", "reward_gems", "reward_key", "world", "video_watched_for_additional_reward"}},
             Row{"level_retry", {"level", "world"}},
             Row{"use_powerup", {"powerup_id", "world", "level"}},
             Row{"holding_tray_add", {}},
             Row{"holding_tray_remove", {}},
             Row{"upgrade", {"item_type", "item", "level", "currency", "amount"}},
             Row{"premium_currency_purchase", {"gem_sink_category", "product_details", "gem_cost"}},
             Row{"in_app_purchase",
                 {"package_id", "gross_revenue", "product_details", "gems_purchased", "balance_gems"}},
             Row{"daily_task_completed",
                 {"task_id", "task_description", "task_reward_type", "task_reward_amount",
                  "all_daily_tasks_completed"}},
             Row{"daily_task_incomplete",
                 {"task_id", "task_description", "task_reward_type", "task_reward_amount", "time_left_idle"},
                 true},
             Row{"achievement_completed",
                 {"achievement_id", "achievement_name", "achievement_description", "reward_gems", "achievement_type"}},
             Row{"watch_and_earn", {"placementID", "rewardType", "rewardAmount"}},
         }) {
        SCOPED_TRACE(row.event);
        const auto events = AnalyticsEvents(row.event);
        // Without this the loop below would pass for an event that was never sent. It is fatal, so
        // the first missing event ends the test and later rows are not reported.
        ASSERT_FALSE(events.empty());
        // Checks each occurrence and not just one, so an event sent from two places must carry the
        // keys from both.
        for (const KeyedRecord& parameters : events) {
            EXPECT_THAT(KeysOf(parameters), IsSupersetOf(row.keys));
            EXPECT_THAT(KeysOf(parameters), IsSupersetOf({"event_time", "platform"}));
            // Works in both directions: "level_end" must have the balances, and "install" must not
            // have them.
            EXPECT_EQ(parameters.Contains("balance_gems_after_event"), !row.early);
            EXPECT_EQ(parameters.Contains("balance_cash_after_event"), !row.early);
        }
    }

    // Compares the whole list, so the order of the two names counts as well.
    EXPECT_EQ(AnalyticsEvents("AnalyticsEnabled").front().Get<std::vector<std::string>>("AnalyticsManagers"),
              (std::vector<std::string>{"BackendAnalytics", "AnalyticsService"}));

    std::vector<std::string> properties;
    int revenues = 0;
    for (const KeyedRecord& line : LogLines("analytics.jsonl")) {
        // The same property is collected again from each line that carries it. The superset check
        // below allows such repeats.
        for (const auto& key : KeysOf(line.RecordAt("userProperties"))) properties.push_back(key);
        revenues += line.Contains("revenue");
    }
    // Exactly one line has a revenue: the bundle bought for money. The power-ups bought for gems
    // must not add a second one.
    EXPECT_EQ(revenues, 1);
    EXPECT_THAT(properties, IsSupersetOf({"backup_user_id", "releaseBuild", "balance_gems", "balance_cash", "platform",
                                          "backendID", "backendSegments", "install_date", "current_language"}));

    // The backend hears only what comes once it has logged in.
    std::vector<std::string> backendEvents;
    for (const KeyedRecord& line : LogLines("backend/events.jsonl"))
        backendEvents.push_back(line.Get<std::string>("event"));
    // Needed beside the check after it, which an empty list would pass as well.
    EXPECT_THAT(backendEvents, testing::Contains("level_end"));
    EXPECT_THAT(backendEvents, testing::Not(testing::Contains("AnalyticsEnabled")));
}

} // namespace
