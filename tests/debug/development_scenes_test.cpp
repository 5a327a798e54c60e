/*
 * Starts the scene "DebugKitchen" through the driver, taps the double-coins button and checks
 * that, of the two timers it looks at, the one for double coins runs and the other does not.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "drive/driver.h"
#include "drive/tutorial_follower.h"
#include "engine/scene/scenes.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/power_up_timer.h"
#include "progression/data_manager.h"
#include "support/engine_fixture.h"

TEST(DevelopmentScenes, ThePowerUpWidgetPaysForWhatItUsesInTheLevel) {
    EngineFixture fixture;
    fixture.StopEngine();
    Driver game({.setup = fixture.setup, .now = EngineFixture::START_TIME, .start = [] { StartGame("DebugKitchen"); }});
    SkipTutorials(game);
    game.WaitUntilTappable("PowerUps/Button - PowerUp_DoubleCoins");
    game.Wait(3);
    const auto& data = *Corvane::ServiceLocator::Get<DataManager>();
    // Read before the tap, so that the last check compares the count on both sides of it: an item
    // used but not paid for would leave one fewer.
    const int64_t owned = data.GetInventoryItemCount(KitchenController::DOUBLE_COINS);
    game.Tap("PowerUps/Button - PowerUp_DoubleCoins");

    const auto kitchen = Scenes::Get().FindComponent<KitchenController>();
    EXPECT_TRUE(kitchen->GetPowerUpTimer(KitchenController::DOUBLE_COINS)->IsActive());
    EXPECT_FALSE(kitchen->GetPowerUpTimer(KitchenController::NO_BURN)->IsActive());
    EXPECT_EQ(data.GetInventoryItemCount(KitchenController::DOUBLE_COINS), owned);
}
