/*
 * Checks the path's locked gates on the real map: where a gate's tooltip sends the player, and
 * that keys alone do not open it. Progress is made by winning levels or by writing the key count,
 * and the result is read from the map's lock and reach states.
 */
#include <gmock/gmock.h>

#include "map/path/gate_controllers.h"
#include "map/path/map_controller.h"
#include "map/path/map_node_controller.h"
#include "map_fixture.h"

namespace {

using MapPath = MapTest;

// Nodes are numbered from 1 and the list from 0, so node 2 is read at index 1.
float NodeX(int number) {
    return MapFixture::Scene()->Map()->MapNodes().at(number - 1)->Object().Position().x;
}

TEST_F(MapPath, ALockedGateSendsThePlayerToTheKeysStillToWin) {
    Script(
        "drag 1200 300 100 300\nwait 2\ndrag 1200 300 100 300\nwait 2\ntap diner_gate_1\n"
        "until Button - Tooltip\nwait 1");
    EXPECT_EQ(TextAt("Tooltip/Sheet/Panel/Heading/Title"), "Locked Gate");
    Script("tap Button - Tooltip\nwait 4");
    // Node 2's first level has a key, though none of its levels is under way.
    EXPECT_NEAR(Camera().Object().Position().x, std::max(NodeX(2), NodeX(1)), 0.01);
    EXPECT_FALSE(Camera().IsScrolling());
}

TEST_F(MapPath, KeysOpenAGateOnlyBehindACompletedNode) {
    const auto gateLocked = [] { return bool(Scene()->Map()->GetLockUnlockStates().front()); };
    EXPECT_TRUE(gateLocked());
    // Twenty keys are more than either gate asks (8 and 13), so from here only the uncompleted
    // node holds the first gate shut.
    Data().AddInventoryItems("diner_KeyCount", 20);
    EXPECT_TRUE(gateLocked());
    EXPECT_THAT(Scene()->Map()->GetNodeReachStates(),
                testing::ElementsAre(true, true, false, false, false, false, false, false, false, false, false, false));

    Win("diner_2_1");
    EXPECT_TRUE(gateLocked());
    Win("diner_3_1");
    Script("until Button - Claim\ntap Button - Claim\nwait 1");
    EXPECT_TRUE(gateLocked());
    Win("diner_4_1");
    Script("until Button - Later\ntap Button - Later\nwait 1");
    EXPECT_FALSE(gateLocked());
    EXPECT_EQ(TextAt("diner_gate_1/Face/Body/Keys/Label"), "8/8");
    // The label stops at the gate's price, however many keys are owned.
    EXPECT_EQ(TextAt("diner_gate_2/Face/Body/Keys/Label"), "13/13");
    EXPECT_TRUE(bool(Scene()->Map()->GetNodeReachStates().at(4)));
}

} // namespace
