/*
 * Tests the popups that end a level: the offer to keep going after a loss, the fail popup behind
 * it and the success popup with its bonus. Each test picks rules that end the level soon, loses by
 * waiting or wins with Serve, then taps buttons by the end of their path and checks play, stock,
 * currency and texts. The tests that watch a video run twice, with the ad's close and its reward
 * arriving in either order.
 */
#include "kitchen/popups/fail_popup.h"
#include "kitchen/popups/keep_going_popup.h"
#include "platform/platform.h"
#include "screen_fixture.h"

namespace {

using Kitchen = KitchenScreenFixture;

// Twenty customers cannot be served in 2 seconds at a single seat, so the time limit ends the
// level each time.
Kitchen::Level Unwinnable() {
    return {.rules = {Kitchen::Rule("served", "Victory", 20), Kitchen::Rule("time", "Limit", 2)}};
}

// Compares with the count from before the call, so it can be used again for a second loss in the
// same kitchen. An earlier offer does not satisfy it.
void Lose(Kitchen& kitchen) {
    const int before = kitchen.continuesOffered;
    ASSERT_TRUE(kitchen.RunUntil([&] { return kitchen.continuesOffered > before; }));
    ASSERT_TRUE(kitchen.SettledPopup<KeepGoingPopup>());
}

} // namespace

TEST(KeepGoing, VideoContinuesOnceAndOnlyWhenItWasWatched) {
    for (const bool closeComesFirst : {false, true}) {
        SCOPED_TRACE(closeComesFirst);
        Kitchen kitchen(Unwinnable());
        Platform::Get().faults.adClosesBeforeReward = closeComesFirst;
        Lose(kitchen);

        kitchen.Tap("Button - Video");
        kitchen.Tap("Button - Close");
        // The ad was closed right after it opened. The long wait shows that no late reward brings
        // the level back, whichever order the events come in.
        kitchen.RunSeconds(10);
        EXPECT_TRUE(kitchen.SettledPopup<KeepGoingPopup>());
        EXPECT_FALSE(KitchenController::IsPlaying());

        kitchen.Tap("Button - Video");
        kitchen.WatchVideo();
        EXPECT_TRUE(KitchenController::IsPlaying());
        // The video leaves about 10 seconds on the clock. The tolerance covers the play time that
        // passes while the closing tap still runs frames.
        EXPECT_NEAR(kitchen->GetTimeRemaining(), 10, 1);

        // Needs no further setup: the added seconds run out with the goal still far off, and this
        // time the video has been spent.
        Lose(kitchen);
        EXPECT_EQ(kitchen.TextAt("Video/Offer"), "Already used");
        EXPECT_FALSE(Kitchen::CanTap("Button - Video"));
    }
}

TEST(KeepGoing, PowerUpIsTakenFromStockOrBoughtAtTheShownPrice) {
    struct Case {
        int64_t held, gems;
        const char* button;
        int64_t heldAfter, gemsAfter;
        bool goesOn;
    };
    // The price is 8. With 2 held, one is used and the gems stay; with none held, 8 gems pay
    // exactly and leave 0; with 7 the purchase is refused and nothing changes.
    for (const Case c : {Case{2, 8, "Button - Use", 1, 8, true}, Case{0, 8, "Button - Buy", 0, 0, true},
                         Case{0, 7, "Button - Buy", 0, 7, false}}) {
        SCOPED_TRACE(Format("{0} held, {1} gems", c.held, c.gems));
        Kitchen kitchen(Unwinnable());
        Kitchen::Data().SetInventoryItemCount("PowerUp_MoreTime", c.held);
        Kitchen::Data().SetCurrency("hard_currency", c.gems);
        Lose(kitchen);
        // The price shows only when there is nothing in stock to use, so the label must end in 8
        // for the two cases with none held and must not for the first.
        EXPECT_EQ(kitchen.TextAt("Button - Buy/Face/Label").ends_with(" 8"), c.held == 0);

        const auto popup = kitchen.SettledPopup<KeepGoingPopup>();
        if (c.goesOn) popup->HandleUsePowerupOption(); // A second press, as the popup closes, must cost nothing.
        // Calls the popup directly, because a tap by path first waits for the button and could not
        // land twice during the closing. Were both presses to count, the first case would end with
        // 0 held instead of 1.
        popup->HandleUsePowerupOption();
        kitchen.RunSeconds(1);

        EXPECT_EQ(KitchenController::IsPlaying(), c.goesOn);
        EXPECT_EQ(Kitchen::Data().GetInventoryItemCount("PowerUp_MoreTime"), c.heldAfter);
        EXPECT_EQ(Kitchen::Data().GetCurrencyValue("hard_currency"), c.gemsAfter);
    }
}

TEST(KeepGoing, BrokenRestrictionOffersNoVideoAndRetryWaitsForALife) {
    // The goal is out of reach and a single walkout breaks the restriction, so leaving the
    // customer unserved is enough to lose.
    Kitchen kitchen({.rules = {Kitchen::Rule("served", "Victory", 20), Kitchen::Rule("walkout", "Failure", 1)}});
    Kitchen::Data().SetInventoryItemCount("lives", 1);
    Lose(kitchen);
    EXPECT_FALSE(Kitchen::CanTap("Button - Video"));

    kitchen.Tap("Button - Decline");
    const auto popup = kitchen.SettledPopup<FailPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Object().Find("Panel/Body/Broken/No walkout")->IsActiveInHierarchy());
    EXPECT_FALSE(Kitchen::CanTap("Button - Retry"));

    Kitchen::Data().AddInfiniteLiveTime(600);
    // The popup stays open meanwhile, so Retry has to notice the new lives by itself.
    kitchen.RunSeconds(2);
    EXPECT_TRUE(Kitchen::CanTap("Button - Retry"));
}

TEST(Success, BonusShowsAndCountsOnlyAfterAWatchedVideo) {
    for (const bool closeComesFirst : {false, true}) {
        SCOPED_TRACE(closeComesFirst);
        Kitchen kitchen({.rules = {Kitchen::Rule("served", "Victory", 1)}});
        Platform::Get().faults.adClosesBeforeReward = closeComesFirst;
        kitchen.Serve();

        kitchen.Tap("Button - Bonus");
        kitchen.Tap("Button - Close");
        kitchen.RunSeconds(10);
        const int64_t total = std::stoll(kitchen.TextAt("Cash/Total"));
        // A total of 0 would make the doubling below pass without proving anything.
        EXPECT_GT(total, 0);
        EXPECT_EQ(kitchen.TextAt("Bonus/Amount"), "");

        kitchen.Tap("Button - Bonus");
        kitchen.WatchVideo();
        kitchen.RunSeconds(1);
        // The total doubles and the bonus line shows the added half: from 30, the total goes to 60
        // and the bonus ends in 30.
        EXPECT_EQ(kitchen.TextAt("Cash/Total"), std::to_string(2 * total));
        EXPECT_THAT(kitchen.TextAt("Bonus/Amount"), testing::EndsWith(std::to_string(total)));
        EXPECT_FALSE(Kitchen::CanTap("Button - Bonus"));

        kitchen.Tap("Button - Continue");
        // The level is reported when the popup is left, and once only, with the doubling noted in
        // the report.
        ASSERT_EQ(kitchen.reports.size(), 1u);
        EXPECT_TRUE(kitchen.reports[0]->didDoubleCash);
    }
}

TEST(Success, LinesAddUpToTheTotalWhenTheLevelPaysCoinsOfItsOwn) {
    const auto coinsOn = [](const Kitchen& kitchen, std::string_view path) {
        const std::string text = kitchen.TextAt(path);
        // Reads the number behind the last closing bracket of a text tag. Without one, the search
        // gives npos, adding 1 wraps it to 0, and the whole text is read.
        return std::stoll(text.substr(text.find_last_of('>') + 1));
    };
    for (const int prize : {0, 50}) {
        SCOPED_TRACE(prize);
        const KeyedRecord coins{{"rewardType", "currency"}, {"rewardID", "soft_currency"}, {"rewardAmount", prize}};
        Kitchen kitchen({.rules = {Kitchen::Rule("served", "Victory", 1)},
                         .more = {{"firstTimeRewards", prize > 0 ? JsonList{coins} : JsonList()}}});
        kitchen.Serve();
        ASSERT_TRUE(kitchen.RunUntil([] { return Kitchen::CanTap("Button - Continue"); }));
        kitchen.RunSeconds(3);

        // A switched-off line reads as empty, and parsing that would throw, so the prize joins the
        // sum only when it shows.
        const bool prizeShown = !kitchen.TextAt("Prize/Amount").empty();
        ASSERT_EQ(prizeShown, prize > 0);
        const int64_t lines = coinsOn(kitchen, "Dishes/Amount") + coinsOn(kitchen, "Tips/Amount") +
                              (prizeShown ? coinsOn(kitchen, "Prize/Amount") : 0);
        EXPECT_EQ(std::stoll(kitchen.TextAt("Cash/Total")), lines);
    }
}

TEST(KeepGoing, AMissedGoalWithoutAnAnimationOrTextsStillOffersEveryContinue) {
    Kitchen kitchen({.rules = {Kitchen::Rule("seated", "Victory", 20), Kitchen::Rule("time", "Limit", 2)}});
    Lose(kitchen);
    for (const char* button : {"Button - Video", "Button - Buy", "Button - Decline"}) {
        EXPECT_TRUE(Kitchen::CanTap(button)) << button;
    }
    // Takes the errors out of the log, so the fixture's destructor does not fail the test, yet
    // still checks that each one is about the missing failure data.
    for (const std::string& error : std::exchange(kitchen.log.errors, {})) {
        EXPECT_THAT(error, testing::HasSubstr("failure data for condition: seated"));
    }
}
