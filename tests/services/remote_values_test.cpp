/*
 * Follows remote values through the real game up to a price on screen: backend files are edited,
 * time is skipped, and the market is opened to read the label.
 */
#include "engine/core/files.h"
#include "played_game_fixture.h"

namespace {

struct RemoteValues : testing::Test, PlayedGameFixture {
    /// The market's price for the first upgrade of its first ingredient.
    std::string UpgradePrice() {
        Play({"until Button - Market", "tap Button - Market", "wait 1"});
        std::string price = TextAt("Ingredients/Shelf/Item 1/Face/Upgrade/Label");
        Play({"tap Store_Market(Clone)/Button - Close", "wait 1"});
        // Drops a leading markup tag. With no '>' in the text, npos + 1 wraps to 0 and the whole
        // text is kept.
        return price.substr(price.find('>') + 1);
    }

    void Serve(const char* file, std::string_view text) {
        ASSERT_TRUE(Files::Write(dataFolder / "backend/" + file, text));
    }
};

TEST_F(RemoteValues, AnEditedBackendFileChangesThePricesAtItsRefreshAndTheCacheAnswersOffline) {
    Launch(START_TIME);
    Play({"skip-tutorials", "flag MarketEnabled"});
    EXPECT_EQ(UpgradePrice(), "80");

    struct Step {
        const char* file;
        const char* text;
        int seconds;
        const char* price;
    };
    // From a base of 80, the multiplier 2 gives 160 once the hour is up, the VIP value 0.5 gives
    // 40, and the player's own 3 gives 240, but only when dataVersion rises. A null text edits
    // nothing and just lets time pass.
    for (const Step& step : {
             Step{"title_data.json", R"({"marketPriceMultiplier": "2", "marketPriceMultiplier~VIP": "0.5"})", 61, "80"},
             Step{"title_data.json", nullptr, 3600, "160"},
             Step{"player.json", R"({"segments": ["VIP"]})", 61, "40"},
             Step{"player.json", R"({"segments": ["VIP"], "readOnlyData": {"marketPriceMultiplier": "3"}})", 61, "40"},
             Step{"player.json",
                  R"({"segments": ["VIP"], "readOnlyData": {"marketPriceMultiplier": "3"}, "dataVersion": 1})", 61,
                  "240"},
         }) {
        SCOPED_TRACE(step.text ? step.text : "later");
        if (step.text) Serve(step.file, step.text);
        driver->Skip(step.seconds);
        Play({"wait 1"});
        EXPECT_EQ(UpgradePrice(), step.price);
    }

    // The steps skip 3844 seconds, so three hours after the start is still later than the last
    // refresh.
    Launch(START_TIME + 3 * 3600, true);
    EXPECT_EQ(UpgradePrice(), "240");
}

} // namespace
