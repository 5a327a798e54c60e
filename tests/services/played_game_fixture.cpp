/*
 * Runs the whole game through a Driver, which replaces the engine that the base fixture starts,
 * and feeds it script lines.
 */
#include "played_game_fixture.h"

#include "drive/script.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

void PlayedGameFixture::Launch(int64_t now, bool offline) {
    // The base constructor has started an engine on this data folder, which must quit before the
    // driver's game uses it.
    StopEngine();
    driver.reset();
    driver.emplace(Driver::Options{.setup = setup, .now = now, .offline = offline});
}

void PlayedGameFixture::Play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        try {
            RunScriptLine(*driver, line, [](const KeyedRecord&) {});
        } catch (const CommandError& error) {
            // Dumped after the failure, so the message shows the scene and popups that the command
            // met.
            const KeyedRecord seen = driver->Dump();
            throw CommandError(Format("{0}: {1} In {2} under {3}.", line, error.what(), seen.Get<std::string>("scene"),
                                      Json::Write(seen.ListAt("popups"))));
        }
    }
}

// A file that does not exist gives an empty list.
std::vector<KeyedRecord> PlayedGameFixture::LogLines(std::string_view file) const {
    std::vector<KeyedRecord> lines;
    for (const auto& line : Split(Files::Read(dataFolder / file).value_or(""), "\n", EmptyParts::Drop))
        lines.push_back(Json::ParseRecord(line));
    return lines;
}
