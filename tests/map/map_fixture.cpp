/*
 * Drives the whole game for the map tests: it launches or relaunches it, plays levels through
 * script lines and waits until the map scene is back. Launch comes first, since the other steps
 * need its driver. Most waiting is done on conditions, followed by a fixed pause for what the map
 * still has to show.
 */
#include "map_fixture.h"

#include "app/audio/audio_manager.h"
#include "content/world/world_data.h"
#include "drive/script.h"
#include "drive/tutorial_follower.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "framework/audio/sound_player.h"
#include "progression/clock/date_utils.h"

using namespace Corvane;

void MapFixture::Launch(int width, int height) {
    const bool again = driver.has_value();
    // Read before the engine stops, so a relaunch carries on at the game's current time instead of
    // jumping back to the start.
    const int64_t now = again ? DateUtils::UnixTime() : START_TIME;
    StopEngine();
    // The old driver is destroyed before the new one is built, so the two never exist together.
    driver.reset();
    driver.emplace(Driver::Options{.setup = setup, .now = now, .width = width, .height = height});
    // The map may be busy showing what was reached before the game closed.
    if (!again) SkipTutorials(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return Scene() && Scene()->Map(); }));
    driver->Wait(2);
}

void MapFixture::Script(std::string_view lines) {
    for (const std::string_view line : Split(lines, "\n", EmptyParts::Drop)) {
        try {
            RunScriptLine(*driver, Trim(line), [](const KeyedRecord&) {});
        } catch (const CommandError& error) {
            // Puts the failing line in front of the message, since a script of several lines would
            // not show which one went wrong.
            throw CommandError(Format("{0}: {1}", Trim(line), error.what()));
        }
    }
}

void MapFixture::Win(std::string_view levelID) {
    Script(Format("level {0}\nplay\nuntil Button - Continue\ntap Button - Continue", levelID));
    ASSERT_TRUE(driver->WaitUntil([] { return Scene() && Scene()->Map(); }));
    // Gives the map time to show what the win has reached before the next step taps anything.
    driver->Wait(8);
}

void MapFixture::OpenFirstGate() {
    for (const auto* level : {"diner_2_1", "diner_2_2", "diner_3_1"}) Win(level);
    // The third win brings up a reward to claim, which has to be dismissed before the next level
    // can be started. The last win ends likewise with an offer that is put off.
    Script("until Button - Claim\ntap Button - Claim\nwait 1");
    Win("diner_3_2");
    Win("diner_4_1");
    Script("until Button - Later\ntap Button - Later\nwait 1");
}

void MapFixture::Travel(const std::string& worldID) {
    Scene()->LoadNewWorld(worldID, WorldLoadAction::None);
    // The new world's data alone is not enough: the map must exist and the switch must be over
    // before a test goes on.
    const auto arrived = [&] {
        const auto& world = Data().CurrentWorld();
        return world && world->ID() == worldID && Scene()->Map() && !Scene()->IsSwitchingWorld();
    };
    ASSERT_TRUE(driver->WaitUntil(arrived));
    driver->Wait(1);
}

Ref<MapSceneController> MapFixture::Scene() {
    return Scenes::Get().FindComponent<MapSceneController>();
}

bool MapFixture::IsMusicPlaying(const std::string& worldID) const {
    const auto world = Data().GetWorldDataByID(worldID);
    // A world that is not found counts as not playing.
    return world && ServiceLocator::Get<AudioManager>()->MusicPlayer()->IsPlaying(world->MapBGM());
}
