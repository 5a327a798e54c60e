/*
 * Lets a Monkey tap its way through the game from the map, and checks what it records of a sound
 * run and which CommandError ends a broken one. Both tests use a driver that the fixture builds
 * once its own engine has stopped and from which the tutorials are skipped.
 */
#include <gmock/gmock.h>

#include <optional>

#include "app/pn_constants.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/tutorial_follower.h"
#include "engine/scene/scenes.h"
#include "framework/core/service_locator.h"
#include "progression/data_manager.h"
#include "support/engine_fixture.h"

using testing::HasSubstr;

namespace {

/// The whole game under the driver, on the map.
struct MonkeyRun : testing::Test, EngineFixture {
    MonkeyRun() {
        StopEngine();
        driver.emplace(Driver::Options{.setup = setup, .now = START_TIME});
        SkipTutorials(*driver);
    }

    // Optional because a plain member would be built before the constructor's body, and so before
    // StopEngine has run.
    std::optional<Driver> driver;
};

TEST_F(MonkeyRun, TapsAndTellsWhatItSaw) {
    const KeyedRecord seen = Monkey(*driver).Play(40);
    EXPECT_GE(seen.Get<int>("taps"), 40);
    EXPECT_EQ(seen.ListAt("screens").front().As<std::string>(), "MapScene");
}

TEST_F(MonkeyRun, StopsAtWhatNoPlayerMayMeet) {
    struct Case {
        const char* fault;
        // A plain function pointer takes only lambdas without captures, so each fault reaches the
        // game through its global services.
        void (*make)();
        const char* report;
    };
    // Each fault stays for the rows below it, and a count is looked at before the screen.
    for (const Case& c : {
             Case{"nothing to tap",
                  [] {
                      for (const auto& root : Scenes::Get().RootObjects()) root->SetActive(false);
                  },
                  "nothing could be tapped for 60 seconds"},
             Case{"a negative life count",
                  [] {
                      Corvane::ServiceLocator::Get<DataManager>()->SetInventoryItemCount(PNConstants::PLAYER_LIVES_KEY,
                                                                                         -1);
                  },
                  "the player has -1 lives"},
         }) {
        SCOPED_TRACE(c.fault);
        // Each row gets a new monkey, while the driver and the damage done to its game carry over.
        Monkey monkey(*driver);
        c.make();
        EXPECT_THAT([&] { monkey.Play(10); }, testing::ThrowsMessage<CommandError>(HasSubstr(c.report)));
    }
}

} // namespace
