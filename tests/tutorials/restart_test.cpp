#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "drive/driver.h"
#include "drive/script.h"
#include "drive/tutorial_follower.h"
#include "engine/core/strings.h"
#include "support/engine_fixture.h"
#include "tutorials/tutorial_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr auto SCENARIO = "tests/scenarios/tutorial_first_world.drive";
/// A restarted tutorial is to ask for something, or leave the player free, within this many taps of the mentor's.
constexpr int TAPS_AFTER_RESTART = 2;

class TutorialRestarts : public testing::Test, public EngineFixture {
protected:
    Driver::Options RunOn(const std::string& folder) const {
        EngineSetup run = setup;
        run.dataFolder = folder;
        return {.setup = run, .now = START_TIME};
    }

    /// Plays the new player's scenario, and keeps what the game has saved at every tap that a tutorial asks for.
    std::vector<std::string> PlayAndKeepEveryStep() {
        StopEngine();
        Driver driver(RunOn(dataFolder.Path()));
        std::vector<std::string> saves;
        TutorialFollower::afterEachTap = [&] {
            if (!TutorialManager::InTutorial()) return;
            driver.SetPaused(true);
            const std::string copy = snapshots / std::to_string(saves.size());
            fs::copy(dataFolder.Path(), copy, fs::copy_options::recursive);
            saves.push_back(copy);
            driver.SetPaused(false);
        };
        std::ifstream script(fs::path(PANTORO_SOURCE_FOLDER) / SCENARIO);
        for (std::string line; std::getline(script, line);) RunScriptLine(driver, line, [](const KeyedRecord&) {});
        TutorialFollower::afterEachTap = nullptr;
        return saves;
    }

    TemporaryFolder snapshots;
};

} // namespace

TEST_F(TutorialRestarts, NeverLeaveInputBlocked) {
    const std::vector<std::string> saves = PlayAndKeepEveryStep();
    ASSERT_GT(saves.size(), 60u);
    for (size_t step = 0; step < saves.size(); ++step) {
        SCOPED_TRACE(Format("closed at the tutorial tap {0}", step));
        Driver driver(RunOn(saves[step]));
        ASSERT_TRUE(driver.WaitUntil([&] { return !driver.SceneName().empty(); }));
        // A step may wait a while for cooking or for a popup, but not for what never comes.
        EXPECT_TRUE(driver.WaitUntil([] { return TutorialFollower::AskedTap() || !TutorialManager::InTutorial(); }));
        EXPECT_NO_THROW(TutorialFollower(driver).Follow(TAPS_AFTER_RESTART));
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}
