#include <gmock/gmock.h>

#include "services/played_game_fixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr auto DAILY_REWARD_POPUP = "Daily_Reward_Popup";

/// The way back to the map after a level, where the map's tutorials come before the daily reward.
struct MapArrival : testing::Test, PlayedGameFixture {
    MapArrival() {
        Launch(START_TIME);
        Play({"skip-tutorials", "flag DailyRewardEnabled"});
    }

    void WinALevel() {
        Play({"level diner_2_1", "play", "until Button - Continue", "tap Button - Continue", "wait 6"});
    }
};

TEST_F(MapArrival, OpensTheDailyRewardWhenNoTutorialIsDue) {
    WinALevel();
    EXPECT_EQ(driver->SceneName(), "MapScene");
    EXPECT_THAT(driver->PopupIDs(), Contains(DAILY_REWARD_POPUP));
}

TEST_F(MapArrival, KeepsTheDailyRewardForTheNextVisitWhenTheLastTutorialLaunchesALevel) {
    // The map's welcome ends on the Play button of the next stop.
    Data().RemovePlayerFlag("MapIntroComplete");
    WinALevel();
    Play({"follow", "wait 6"});
    EXPECT_EQ(driver->SceneName(), "KitchenScene");
    EXPECT_THAT(driver->PopupIDs(), Not(Contains(DAILY_REWARD_POPUP)));
}

TEST_F(MapArrival, HoldsItsTutorialsBackWhileAPopupOrATooltipThatThePlayerOpenedIsOnShow) {
    // Over either, the welcome would block its close and point at a stop that it hides.
    struct Case {
        const char *open, *popup, *close;
    };
    for (const Case c : {Case{"Button - Store", "Store_Premium", "Button - Close"}, Case{"Present", "", "Backing"}}) {
        SCOPED_TRACE(c.open);
        Data().RemovePlayerFlag("MapIntroComplete");
        Play({"level diner_2_1", "play", "until Button - Continue", "tap Button - Continue", "until Button - Store"});
        driver->Tap(c.open);
        Play({"wait 6"});
        EXPECT_EQ(TextAt("DialogueBox/Bubble/Text"), "");
        if (*c.popup) EXPECT_THAT(driver->PopupIDs(), ElementsAre(c.popup));
        driver->Tap(c.close);
        Play({"follow", "wait 6"});
        EXPECT_EQ(driver->SceneName(), "KitchenScene");
    }
}

} // namespace
