/*
 * Checks the candy machine's popup: a batch gets ready after a wait, is claimed into a jar of
 * limited size, and both wait and jar can be improved for a video or gems. Each test starts with
 * no candy and a wait that has just begun. Time is then skipped on the driver's clock, and a new
 * launch shows what was saved.
 */
#include "meta/candy/candy_popup.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "popup_driver_fixture.h"

namespace {

struct CandyMachine : testing::Test, PopupDriverFixture {
    void SetUp() override {
        Launch();
        Data().SetInventoryItemCount("candy", 0);
        // Starts the wait afresh, so that no batch is ready when a test opens the popup.
        Data().SetTimeStampToNow("candyMachine");
    }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static int64_t Count(const std::string& item) { return Data().GetInventoryItemCount(item); }
};

TEST_F(CandyMachine, CandyThatGetsReadyInViewIsClaimedOnce) {
    const auto popup = Open(CandyPopupTemplate());
    EXPECT_FALSE(driver->CanTap("Button - Claim"));
    driver->Skip(3 * 3600);
    driver->Wait(1);
    EXPECT_EQ(TextAt("Batch/Amount"), "+2");
    EXPECT_TRUE(
        popup->Object().Find("Panel/Body/Claim/Stage/Machine")->GetComponent<Animator>()->GetBool("Candy_Ready"));

    // The second press comes before a frame has run; were it paid as well, the count after the
    // launch would be 4.
    PressTwice("Button - Claim");
    EXPECT_TRUE(driver->PopupIDs().empty());
    Launch();
    EXPECT_EQ(Count("candy"), 2);
}

TEST_F(CandyMachine, TheBatchShownIsWhatTheJarHasRoomFor) {
    struct Case {
        int64_t level, stock;
        const char* shown;
        int64_t after;
    };
    // The jar holds 4, 6 and 10 at levels 0, 1 and 2. At level 1 a batch is 3, so a stock of 2
    // takes it whole, while a stock of 4 has room for only 2.
    for (const auto c : {Case{0, 0, "+2", 2}, Case{1, 2, "+3", 5}, Case{1, 4, "+2", 6}, Case{2, 9, "+1", 10}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stock " << c.stock);
        Data().SetInventoryItemCount("candyMachine", c.level);
        Data().SetInventoryItemCount("candy", c.stock);
        // The round before has claimed its batch, so the wait is begun again before time is
        // skipped.
        Data().SetTimeStampToNow("candyMachine");
        driver->Skip(3 * 3600);
        Open(CandyPopupTemplate());
        EXPECT_EQ(TextAt("Batch/Amount"), c.shown);
        Tap("Button - Claim");
        EXPECT_EQ(Count("candy"), c.after);
    }
}

TEST_F(CandyMachine, TheWaitIsShortenedByAVideoOrElseByGems) {
    const int64_t gems = Gems();
    Open(CandyPopupTemplate());
    EXPECT_FALSE(driver->CanTap("Button - Gems"));
    Tap("Button - Video");
    CloseVideo();
    // The video leaves a little under half an hour of the wait, whereas gems, below, end it
    // altogether.
    EXPECT_THAT(TextAt("Timer/Label"), testing::StartsWith("29:"));
    EXPECT_EQ(Count("candyAdWatchToken"), 1);
    Tap("Button - Close");

    // Without a token the video is not offered, and the gems button takes its place.
    Data().SetInventoryItemCount("candyAdWatchToken", 0);
    Open(CandyPopupTemplate());
    EXPECT_FALSE(driver->CanTap("Button - Video"));
    Tap("Button - Gems");
    EXPECT_EQ(Gems(), gems - Data().CandyTimerReductionCost());
    EXPECT_TRUE(driver->CanTap("Button - Claim"));
}

TEST_F(CandyMachine, UpgradesCostGemsUpToTheLastLevel) {
    Data().SetInventoryItemCount("candy", 4);
    // The upgrades cost 15 and 40 gems: 54 pays the first and leaves 39, one short of the second.
    Data().SetCurrency("hard_currency", 54);
    Open(CandyPopupTemplate());
    EXPECT_FALSE(driver->CanTap("Button - Video")) << "A full jar has no wait to shorten.";
    EXPECT_EQ(TextAt("Candy_Stock/Now") + ">" + TextAt("Candy_Stock/Next"), "4>6");
    Tap("Button - Upgrade");
    EXPECT_EQ(Gems(), 39);
    // The larger jar has room again, so there is a wait that a video can shorten.
    EXPECT_TRUE(driver->CanTap("Button - Video"));

    Tap("Button - Upgrade");
    EXPECT_EQ(Count("candyMachine"), 1);
    ASSERT_EQ(driver->PopupIDs().size(), 2u) << "One gem short brings the offer of gems.";
    Tap("Button - Close");
    Data().AddCurrency("hard_currency", 1);
    Tap("Button - Upgrade");
    EXPECT_FALSE(driver->CanTap("Button - Upgrade"));

    Launch();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Count("candyMachine"), 2);
    const auto events = AnalyticsEvents("premium_currency_purchase");
    // The attempt that was one gem short must leave no report.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].Get<std::string>("product_details"), "2");
    EXPECT_EQ(events[1].Get<int>("gem_cost"), 40);
}

} // namespace
