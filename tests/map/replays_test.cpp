/*
 * Checks the replay offer that comes with the diner's first open gate: when a token is spent, how
 * tokens are bought, when the level on offer changes and in which world the button shows. Each
 * test begins with that gate open and goes through the popups by script, while balances and lives
 * are set directly in the data.
 */
#include <gmock/gmock.h>

#include <set>

#include "map_fixture.h"

namespace {

constexpr auto TOKENS = "replayTokens";
constexpr auto PICK = "Selector1/Level/Button - Replay";
// Starts at the popup's own name, since a level's start popup has a Button - Play too.
constexpr auto START = "Popup_ReplayStart(Clone)/Panel/Buttons/Button - Play";

struct Replays : MapTest {
    void SetUp() override {
        MapTest::SetUp();
        OpenFirstGate();
    }

    // Closes the popup again before it returns, so it can be called day after day from the map.
    std::string LevelOfTheDay() {
        Script(Format("until Button - Replay\ntap Button - Replay\nuntil {0}", PICK));
        const std::string name = TextAt("Selector1/Level/Name");
        Script("tap Popup_Replays(Clone)/Panel/Button - Close\nwait 1");
        return name;
    }
};

TEST_F(Replays, ALevelRefusedAfterItsStartPopupKeepsTheToken) {
    const int64_t tokens = Data().GetInventoryItemCount(TOKENS);
    Script(Format("tap Button - Replay\nuntil {0}\ntap {0}\nuntil {1}\ntap {1}", PICK, START));
    // The last life goes while the popups close.
    Data().SetInventoryItemCount("lives", 0);
    driver->Wait(3);
    EXPECT_EQ(driver->SceneName(), "MapScene");
    // The token is spent on entering the kitchen and not on the tap, so a refused start costs
    // nothing.
    EXPECT_EQ(Data().GetInventoryItemCount(TOKENS), tokens);

    Data().SetInventoryItemCount("lives", 1);
    Script(Format("until Button - Replay\ntap Button - Replay\nuntil {0}\ntap {0}\nuntil {1}\ntap {1}\nwait 3", PICK,
                  START));
    EXPECT_EQ(driver->SceneName(), "KitchenScene");
    EXPECT_EQ(Data().GetInventoryItemCount(TOKENS), tokens - 1);
}

TEST_F(Replays, OnlyGemsSpentOnTokensAreReportedAsAPremiumPurchase) {
    struct Case {
        int64_t coins;
        size_t reports;
    };
    // The tokens cost 240 coins; what coins do not pay, gems do.
    for (const Case& c : {Case{1000, 0}, Case{240, 0}, Case{200, 1}}) {
        SCOPED_TRACE(c.coins);
        Data().SetInventoryItemCount(TOKENS, 0);
        // ModifyCurrency takes a difference: from a balance of 300, the 200 case passes -100.
        Data().ModifyCurrency("soft_currency", c.coins - Data().GetCurrencyValue("soft_currency"));
        // Reports pile up over the rounds, so each round counts only its own.
        const size_t reportedBefore = AnalyticsEvents("premium_currency_purchase").size();
        Script(
            Format("until Button - Replay\ntap Button - Replay\nuntil {0}\ntap {0}\n"
                   "until Offer_Replays(Clone)/Panel/Buttons/Button - Buy\n"
                   "tap Offer_Replays(Clone)/Panel/Buttons/Button - Buy\nwait 1",
                   PICK));
        EXPECT_EQ(Data().GetInventoryItemCount(TOKENS), 3);

        const auto reported = AnalyticsEvents("premium_currency_purchase");
        ASSERT_EQ(reported.size() - reportedBefore, c.reports);
        // The last report is read only when one is expected, as the list may be empty otherwise.
        if (c.reports > 0) EXPECT_GT(reported.back().Get<int64_t>("gem_cost"), 0);
        Script("tap Popup_Replays(Clone)/Panel/Button - Close\nwait 1");
    }
}

TEST_F(Replays, TheLevelOnOfferChangesOnlyAtMidnight) {
    const std::string today = LevelOfTheDay();
    // Eleven hours must not cross midnight, which depends on the hour at which the run starts.
    driver->Skip(11 * 3600);
    EXPECT_EQ(LevelOfTheDay(), today);

    std::set<std::string> week{today};
    for (int day = 0; day < 6; ++day) {
        driver->Skip(24 * 3600);
        week.insert(LevelOfTheDay());
    }
    // Seven days are sampled. Two of them may share a level, so no more than one change is asked
    // for.
    EXPECT_GT(week.size(), 1u);
}

TEST_F(Replays, TheButtonBelongsToTheWorldWhoseFirstGateIsOpen) {
    EXPECT_TRUE(driver->CanTap("Button - Replay"));
    // The diner comes last, to show that the button returns after it was gone.
    for (const auto* world : {"harbour", "nightfair", "diner"}) {
        SCOPED_TRACE(world);
        Travel(world);
        EXPECT_EQ(driver->CanTap("Button - Replay"), std::string(world) == "diner");
    }
}

} // namespace
