/*
 * Checks that the debug menu removes itself and its widgets after a frame when built directly, and
 * that it is absent once a driven game reaches the map.
 */
#include <gmock/gmock.h>

#include "debug/debug_menu_controller.h"
#include "debug/debug_widget.h"
#include "drive/driver.h"
#include "drive/tutorial_follower.h"
#include "engine/scene/scenes.h"
#include "support/services_fixture.h"

TEST(DebugMenu, IsGoneWithAllItsWidgetsAfterItsFirstFrame) {
    ServicesFixture game;
    game.StartServices();
    BuildDebugMenu();
    // Without this the later absence would prove nothing.
    ASSERT_TRUE(Scenes::Get().Find("Debug Menu"));
    game.RunFrames();

    EXPECT_FALSE(Scenes::Get().Find("Debug Menu"));
    EXPECT_THAT(Scenes::Get().FindComponents<DebugWidget>(), testing::IsEmpty());
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(DebugMenu, NeverShowsInTheGame) {
    EngineFixture fixture;
    fixture.StopEngine();
    Driver game({.setup = fixture.setup, .now = EngineFixture::START_TIME});
    SkipTutorials(game);
    game.Wait(2);
    EXPECT_EQ(game.SceneName(), "MapScene");
    EXPECT_FALSE(Scenes::Get().Find("Debug Menu"));
    // Shows that the search does find objects in this scene.
    EXPECT_TRUE(Scenes::Get().Find("Confetti Cannons"));
}
