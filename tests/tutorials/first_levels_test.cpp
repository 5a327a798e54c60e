#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/script.h"
#include "drive/tutorial_follower.h"
#include "framework/core/service_locator.h"
#include "progression/data_manager.h"
#include "support/engine_fixture.h"

namespace {

/// Long enough for a served customer to walk out of the diner.
constexpr double SECONDS_OVER_EACH_LINE = 3;
constexpr int MOST_TAPS = 400;

class FirstLevels : public testing::Test, public EngineFixture {};

} // namespace

// Each customer of these levels is one that a lesson seats; should the diner empty while the mentor talks, it would
// seat one of its own, whom no lesson leads to.
TEST_F(FirstLevels, APlayerWhoLingersOverEveryStepIsLedThroughThemAll) {
    StopEngine();
    EngineSetup run = setup;
    run.dataFolder = dataFolder.Path();
    Driver driver({.setup = run, .now = START_TIME});
    for (const char* line : {"until Button - Accept", "tap Button - Accept"}) {
        RunScriptLine(driver, line, [](const KeyedRecord&) {});
    }
    TutorialFollower::afterEachTap = [&] { driver.Wait(SECONDS_OVER_EACH_LINE); };
    for (int taps = 0; taps < MOST_TAPS && driver.SceneName() != "MapScene"; ++taps) {
        TutorialFollower(driver).Follow(1);
    }
    TutorialFollower::afterEachTap = nullptr;

    const auto& data = *Corvane::ServiceLocator::Get<DataManager>();
    for (const char* level : {"diner_1_1", "diner_1_2", "diner_1_3"}) EXPECT_TRUE(data.IsLevelComplete(level)) << level;
    EXPECT_THAT(log.errors, testing::IsEmpty());
}
