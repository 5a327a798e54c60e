/*
 * Tests the stations and the chef who serves them: the queue of places she walks to, what each
 * station takes from her hands, the way she faces and what a level puts in stock. Walking tests
 * tap a station through its pointer handler and then let time run, while exchange tests use Hold
 * and Use, which skip the walk. The setup test reads the level data that the fixture's scene was
 * started with.
 */
#include <numbers>

#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "engine/core/time.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/stations/walk_target_queue_display.h"
#include "kitchen_fixture.h"

namespace {

// Counts only the badges that are switched on. A station that is queued several times shows
// several numbers, each a place in the shared queue.
std::vector<int> Badges(const KitchenItemSlot& station) {
    std::vector<int> numbers;
    for (const auto& badge : station.QueueDisplays()) {
        if (badge->Object().IsActiveSelf()) numbers.push_back(badge->DisplayedNumber());
    }
    return numbers;
}

void Tap(KitchenItemSlot& station) {
    station.HandlePointerDown({});
}

template <class Records>
Names RecordIDs(const Records& records) {
    Names ids;
    for (const auto& record : records) ids.push_back(record->ID());
    return ids;
}

} // namespace

TEST(WalkQueue, NumbersEachTapAndTakesOneStationThreeTimesAtMost) {
    KitchenFixture kitchen;
    Tap(kitchen.Seat(3));
    EXPECT_TRUE(kitchen->WalkingTargets().empty()) << "an empty seat";

    Tap(kitchen.Stock("a"));
    Tap(kitchen.Pan());
    // The queue is already a, pan. Two of these taps take places 3 and 4; the third would be a
    // fourth visit to the same station and is dropped.
    for (int i = 0; i < 3; ++i) Tap(kitchen.Stock("a"));
    kitchen.RunFrames();
    EXPECT_EQ(Badges(kitchen.Stock("a")), (std::vector{1, 3, 4}));
    EXPECT_EQ(Badges(kitchen.Pan()), std::vector{2});

    kitchen.RunSeconds(2);
    // The first "a" went into the pan at step 2, so only the two picked up afterwards are left in
    // her hands.
    EXPECT_EQ(kitchen.Held(), (Names{"a", "a"}));
    EXPECT_TRUE(Badges(kitchen.Stock("a")).empty());

    Time::SetTimeScale(0);
    Tap(kitchen.Pan());
    EXPECT_TRUE(kitchen->WalkingTargets().empty()) << "while paused";
}

TEST(WalkQueue, IsDroppedByAFailedStepButNotByAMissedCustomer) {
    KitchenFixture kitchen;
    // Hands and tray are both empty, so this step has nothing to do and fails, which also drops
    // the walk to "a" behind it.
    Tap(*kitchen->GetHoldingTray());
    Tap(kitchen.Stock("a"));
    kitchen.RunSeconds(3);
    EXPECT_TRUE(kitchen.Held().empty());
    EXPECT_TRUE(Badges(kitchen.Stock("a")).empty());

    Tap(kitchen.Seat());
    Tap(kitchen.Stock("a"));
    // Completes the customer while the seat is still a walking target. She arrives for nobody, but
    // the next step has to survive.
    kitchen.Serve();
    kitchen.RunSeconds(3);
    EXPECT_EQ(kitchen.Held(), Names{"a"});
}

TEST(Stations, TakeTheRightItemsFromTheChef) {
    KitchenFixture kitchen;
    struct Case {
        KitchenItemSlot& station;
        Names held, heldAfter;
    };
    TrashCan& trash = *kitchen->Trash();
    HoldingTray& tray = *kitchen->GetHoldingTray();
    // The cases share one kitchen and run in order, so the tray carries over. It keeps "a" from
    // the first tray case, swaps it for "c" in the second and gives "c" back to a free hand in the
    // third: two adds and two removes. The trash takes burnt items first, otherwise the newest
    // one.
    const Case cases[] = {
        {trash, {"a", "b"}, {"a"}},
        {trash, {"ash", "b"}, {"b"}},
        {trash, {"ash", "ash"}, {}},
        {trash, {"a"}, {}},
        {kitchen.Stock("a"), {"a", "b"}, {"b"}},
        {kitchen.Stock("a"), {"a", "a"}, {}},
        {kitchen.Stock("a"), {"b", "c"}, {"b", "c"}},
        {tray, {"a", "b"}, {"b"}},
        {tray, {"c", "d"}, {"d", "a"}},
        {tray, {"e"}, {"e", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station.SlotID() + " with " + testing::PrintToString(c.held));
        kitchen.Hold(c.held);
        kitchen.Use(c.station);
        EXPECT_EQ(kitchen.Held(), c.heldAfter);
    }
    EXPECT_EQ(kitchen.AnalyticsEvents("holding_tray_add").size(), 2);
    EXPECT_EQ(kitchen.AnalyticsEvents("holding_tray_remove").size(), 2);
}

TEST(Chef, FacesTheWaySheWalks) {
    using enum ChefDirection;
    // The cases sit close to the borders: up reaches to 32 degrees, the upper diagonals from 33 to
    // 57, the sides from 58 to 102, the lower diagonals from 103 to 147, and down begins at 148.
    // Negative angles lie to the left.
    const std::pair<float, ChefDirection> cases[] = {{0, Up},     {32, Up},     {33, UpRight},    {-57, UpLeft},
                                                     {58, Right}, {-102, Left}, {103, DownRight}, {-147, DownLeft},
                                                     {148, Down}, {180, Down}};
    for (const auto& [degreesFromUp, facing] : cases) {
        const float radians = degreesFromUp * std::numbers::pi_v<float> / 180;
        // The angle is measured from up, so x is the sine and y the cosine: 90 degrees gives (1,
        // 0), which is right.
        EXPECT_EQ(ChefController::DirectionOf({std::sin(radians), std::cos(radians)}), facing) << degreesFromUp;
    }
}

TEST(KitchenSetup, StocksWhatGoesIntoTheDishesThatNoApplianceOfTheLevelMakes) {
    struct Case {
        Names orders, all, stock, appliances;
    };
    // Each dish is followed down to its raw inputs. "deluxe" needs "fried" and "e", and "fried"
    // needs "a" and can burn to "ash"; the pan makes "fried", so only "a" and "e" are stocked.
    const Case cases[] = {
        {{"tea"}, {"tea"}, {}, {"urn"}},
        {{"fried"}, {"fried", "a", "ash"}, {"a"}, {"pan"}},
        {{"deluxe"}, {"deluxe", "fried", "a", "ash", "e"}, {"a", "e"}, {"mixer", "pan"}},
        {{"tea_and_fried", "ab"}, {"tea", "fried", "a", "ash", "ab", "b"}, {"a", "b"}, {"urn", "pan", "mixer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.orders));
        // The fixture's default wildcards name every dish and would pull the whole menu into each
        // case.
        KitchenFixture kitchen({.orders = c.orders, .more = {{"wildcardOrders", JsonList()}}});
        const KitchenSetupData& setup = *kitchen->GetLevelData();
        EXPECT_EQ(RecordIDs(setup.AllIngredients()), c.all);
        EXPECT_EQ(RecordIDs(setup.StockIngredients()), c.stock);
        EXPECT_EQ(RecordIDs(setup.RequiredAppliances()), c.appliances);
    }
}
