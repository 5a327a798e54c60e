#include <fstream>
#include <iostream>
#include <memory>

#include "app/game.h"
#include "debug/scenes/development_scenes.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/program/command_line.h"

namespace {

void Print(const KeyedRecord& line) {
    // Flushed, for whoever reads the answer before writing the next command.
    std::cout << Json::Write(line) << '\n' << std::flush;
}

void Drive(Driver::Options options, std::istream& script) {
    auto driver = std::make_unique<Driver>(options);
    driver->RunFrames();
    int failures = 0;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            if (Trim(line) != "restart") {
                RunScriptLine(*driver, line, Print);
                continue;
            }
            // As a player who closes the game and opens it again: the save is written and read back.
            options.now = driver->UnixSeconds();
            driver->Quit();
            failures += driver->FailureCount();
            driver.reset();
            driver = std::make_unique<Driver>(options);
            driver->RunFrames();
        } catch (const std::exception& error) {
            throw CommandError(Format("line {0}, {1}: {2}", number, Trim(line), error.what()));
        }
    }
    driver->Quit();
    if (failures + driver->FailureCount() > 0) throw CommandError("A failure reached the frame loop; see the log.");
}

} // namespace

int main(int argc, char** argv) {
    const SystemClock systemClock;
    Driver::Options options{
        .setup = {.seed = 1}, .now = systemClock.UnixSeconds(), .utcOffset = systemClock.UtcOffsetSeconds()};
    CommandLine::Size size;
    std::string scriptPath;
    std::string scene;

    CLI::App app("Plays Pantoro from a script, with no display. docs/driver.md lists the commands.", "pantoro-drive");
    CommandLine::AddSharedOptions(app, options.setup, size);
    app.get_option("--data-dir")->required();
    app.add_option("--seed", options.setup.seed, "The seed of all chance")->type_name("N");
    app.add_option("--now", options.now, "What the device's clock says at the start")
        ->type_name("UNIX_SECONDS")
        ->check(CLI::Range(int64_t{0}, int64_t{100'000'000'000}).description(""));
    app.add_option("--language", options.setup.language, "The device's language")->type_name("CODE");
    app.add_flag("--offline", options.offline, "Start with the network off");
    app.add_option("--scene", scene, "A development scene to open in place of the game's first scene")
        ->type_name("NAME")
        ->check(CLI::IsMember(DevelopmentScenes::Names()));
    app.add_option("SCRIPT", scriptPath, "One command a line; standard input if left out");
    if (const auto status = CommandLine::Parse(app, argc, argv)) return *status;
    if (!scene.empty()) options.start = [scene] { StartGame(scene); };
    options.width = size.width;
    options.height = size.height;

    try {
        std::ifstream file(scriptPath);
        if (!scriptPath.empty() && !file) throw CommandError("Cannot read " + scriptPath);
        Drive(std::move(options), scriptPath.empty() ? std::cin : file);
        return 0;
    } catch (const std::exception& error) {
        return CommandLine::Fail(app, error.what());
    }
}
