/*
 * Plays the game from the map and checks what a change of screen keeps, closes or leaves behind: a
 * running countdown, open popups, loaded objects and the poses of people. The fixture launches the
 * game before each test and fails it on a logged error. The tests then act through scripts and
 * Travel, and read labels, popup IDs and counts back from the driver.
 */
#include <gmock/gmock.h>

#include "content/events/world_event_data.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/scenes.h"
#include "framework/popups/popup_manager.h"
#include "map/people/map_person.h"
#include "map/worlds/world_unlocked_popup.h"
#include "map_fixture.h"

using namespace Corvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto INFINITE_TIMER = "Lives/Infinite/Label";

using MapScreens = MapTest;

TEST_F(MapScreens, TheInfiniteLivesCountdownRunsOnInTheNextWorld) {
    Data().AddInfiniteLiveTime(3600);
    driver->Wait(1);
    const std::string before = TextAt(INFINITE_TIMER);
    // Of the 3600 seconds added one has passed, so the label is already below the hour.
    EXPECT_THAT(before, testing::StartsWith("59:"));

    Travel("harbour");
    const std::string arrived = TextAt(INFINITE_TIMER);
    driver->Wait(2);
    // Two readings in the new world, two seconds apart, tell a running label from one drawn once.
    EXPECT_NE(TextAt(INFINITE_TIMER), arrived);
    EXPECT_NE(arrived, before);
}

TEST_F(MapScreens, TheEventsPopupClosesAtTheEventsEndOnceItIsOnTop) {
    Data().SetPlayerFlag("DailyRewardEnabled");
    Script("until Button - Event\ntap Button - Event\nuntil Button - Travel");
    const auto notice = ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(WorldUnlockedPopupTemplate());
    notice->Initialize(nullptr);
    driver->Wait(1);

    // Lands at least ten seconds past the end, as the waits since the launch only add to it.
    driver->Skip(double(Data().ActiveWorldEvent()->EndTime() - START_TIME + 10));
    driver->Wait(2);
    EXPECT_THAT(driver->PopupIDs(), ElementsAre("WorldEventNavigationPopup", "New_World_Unlocked_Popup"));
    EXPECT_FALSE(driver->CanTap("Button - Event"));

    Script("tap New_World_Unlocked_Popup(Clone)/Panel/Buttons/Button - Continue\nwait 2");
    EXPECT_THAT(driver->PopupIDs(), IsEmpty());
}

TEST_F(MapScreens, AJourneyClosesWhatWasOpenOverTheOldWorld) {
    // The event's popup opens unasked as the map arrives, and can lie over a level's start; its journey, as here.
    Script("tap diner_node_2\nuntil Button - Play");
    Travel("harbour");
    EXPECT_THAT(driver->PopupIDs(), IsEmpty());
    Script("tap Button - QuickPlay\nuntil Button - Play\ntap Button - Play\nwait 6");
    EXPECT_EQ(driver->SceneName(), "KitchenScene");
}

TEST_F(MapScreens, TripsToTheKitchenAndOtherWorldsLeaveNothingBehind) {
    const auto trip = [&] {
        Win("diner_2_1");
        Travel("harbour");
        Travel("diner");
    };
    // Two trips first, so that what is loaded once and kept is in both counts; one object left
    // behind per trip would then show as eight more.
    trip();
    trip();
    const KeyedRecord second = driver->Stats();
    for (int i = 0; i < 8; ++i) trip();
    const KeyedRecord tenth = driver->Stats();
    EXPECT_EQ(tenth.Get<int64_t>("objects"), second.Get<int64_t>("objects"));
    EXPECT_EQ(tenth.Get<int64_t>("bundles"), second.Get<int64_t>("bundles"));
}

TEST_F(MapScreens, PeopleWhoAppearTogetherInOnePoseMoveOutOfStep) {
    std::map<std::string_view, std::vector<double>> timesByPose;
    for (const auto& person : Scenes::Get().FindComponents<MapPerson>()) {
        const Skeleton::TrackEntry* pose = person->Object().GetComponent<SkeletonAnimation>()->GetSkeleton().Current(0);
        timesByPose[pose->name].push_back(pose->trackTime);
    }
    // Without such a pair the check below would pass with nothing compared.
    ASSERT_TRUE(std::ranges::any_of(timesByPose, [](const auto& entry) { return entry.second.size() > 1; }))
        << "The map should open with two people in one pose.";
    for (auto& [pose, times] : timesByPose) {
        // Sorting puts equal times side by side, which is where adjacent_find looks.
        std::ranges::sort(times);
        EXPECT_TRUE(std::ranges::adjacent_find(times) == times.end()) << pose;
    }
}

} // namespace
