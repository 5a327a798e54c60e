/*
 * Follows what the map plays out after a win: a gate opens, the node behind it is reached, and a
 * present is offered. Progress is watched through the player flags that are set as each thing is
 * reached. The tests break into that sequence with a camera move, a world switch or a restart, and
 * check that it still ends properly.
 */
#include <gmock/gmock.h>

#include "content/world/world_data.h"
#include "map/path/map_controller.h"
#include "map/path/map_node_controller.h"
#include "map_fixture.h"

using testing::IsEmpty;

namespace {

constexpr auto GATE_REACHED = "HasUnlocked_diner_gate_1";
constexpr auto NODE_5_REACHED = "HasUnlocked_diner_node_5";

struct ReachSequence : MapTest {
    // The base SetUp comes first, as winning levels needs the launched game. These wins stop one
    // key short of the gate's price.
    void SetUp() override {
        MapTest::SetUp();
        for (const auto* level : {"diner_2_1", "diner_2_2", "diner_3_1"}) Win(level);
        Script("until Button - Claim\ntap Button - Claim\nwait 1");
        Win("diner_3_2");
    }
    /// The eighth key, and back to the map until the gate has begun to open.
    void ReturnWithTheEighthKey() {
        // Win would wait until the opening has played out, and the tests have to step in while it
        // runs.
        Script("level diner_4_1\nplay\nuntil Button - Continue\ntap Button - Continue");
        ASSERT_TRUE(driver->WaitUntil([&] { return HasFlag(GATE_REACHED); }));
    }

    // Needs a current world, which can be missing during a switch.
    static std::string WorldID() { return Data().CurrentWorld()->ID(); }
};

TEST_F(ReachSequence, AnOpenedGateLeadsOnToTheNodeBehindItThoughTheCameraWasBusy) {
    ReturnWithTheEighthKey();
    // As a tutorial or the locked gate's tooltip may have sent it, just before: a scroll of some seconds.
    Camera().MoveToPosition(Camera().Object().Position() - Vec2(120, 0), false);

    ASSERT_TRUE(driver->WaitUntil([&] { return HasFlag(NODE_5_REACHED); }));
    Script("until Button - Later");
    EXPECT_TRUE(IsMusicPlaying("diner"));
    EXPECT_FALSE(Camera().IsScrolling());
}

TEST_F(ReachSequence, AWorldSwitchWaitsUntilWhatWasReachedHasBeenShown) {
    ReturnWithTheEighthKey();
    // Calls the scene directly, since Travel would wait for a map that must not come yet.
    Scene()->LoadNewWorld("harbour", WorldLoadAction::None);
    ASSERT_TRUE(driver->WaitUntil([&] { return HasFlag(NODE_5_REACHED); }));
    Script("until Button - Later\ntap Button - Later\nwait 1");
    EXPECT_EQ(WorldID(), "diner");

    // And the switch itself shows nothing of what was reached.
    Scene()->LoadNewWorld("harbour", WorldLoadAction::None);
    // The world is tested for null first, because this runs in the middle of the switch.
    ASSERT_TRUE(driver->WaitUntil([] { return Data().CurrentWorld() && Data().CurrentWorld()->ID() == "harbour"; }));
    driver->Wait(5);
    EXPECT_THAT(driver->PopupIDs(), IsEmpty());
    EXPECT_TRUE(IsMusicPlaying("harbour"));
    EXPECT_FALSE(IsMusicPlaying("diner"));
}

using Presents = MapTest;

TEST_F(Presents, AGameClosedAtTheGiftBoxOffersThePresentAgainAndPaysItOnceThenItIsGone) {
    for (const auto* level : {"diner_2_1", "diner_2_2", "diner_3_1"}) Win(level);
    Script("until Button - Claim");
    // Read while the offer is open, so the 100 coins checked later can only have come after this
    // point.
    const int64_t coins = Data().GetCurrencyValue("soft_currency");

    // Quits with the present unclaimed; the next run has to offer it again.
    Launch();
    Script("until Button - Claim\ntap Button - Claim\nwait 2");
    EXPECT_EQ(Data().GetCurrencyValue("soft_currency"), coins + 100);
    EXPECT_TRUE(HasFlag("HasUnlocked_diner_node_4"));
    EXPECT_FALSE(driver->CanTap("diner_node_4/Present"));

    // A third run shows that the claim was saved: no popup, and no second 100 coins.
    Launch();
    driver->Wait(3);
    EXPECT_THAT(driver->PopupIDs(), IsEmpty());
    EXPECT_EQ(Data().GetCurrencyValue("soft_currency"), coins + 100);
}

} // namespace
