/*
 * Shows the showcase scene in a window or, with `--shot`, saves a picture of it without one. Both
 * ways make their display first, then build the scene and run frames. The engine must exist before
 * either, so `main` creates it once the options and the assets folder have been checked.
 */
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/program/command_line.h"
#include "engine/program/desktop_loop.h"
#include "engine/render/window.h"
#include "showcase/showcase.h"

namespace {

constexpr int FRAMES_BEFORE_SHOT = 40;

void SaveShot(Engine& engine, CommandLine::Size size, const std::string& file) {
    HeadlessDisplay display(size.width, size.height);
    display.SyncScreen();
    showcase::Build();
    // Fixed steps make the picture independent of the machine's speed: 40 frames of 1/30 second
    // show the scene after about 1.3 seconds.
    for (int frame = 0; frame < FRAMES_BEFORE_SHOT; frame++) engine.RunFrame(1.0f / 30);
    if (!display.SavePng(file)) throw std::runtime_error("Could not write " + file + ".");
    Log::Info("{0} draw calls", display.CountDrawCalls());
}

void ShowWindow(CommandLine::Size size) {
    Window window({"Pantoro showcase", size.width, size.height});
    window.SyncScreen();
    showcase::Build();
    DesktopLoop(window).Run();
}

} // namespace

int main(int argc, char** argv) {
    EngineSetup setup{.clock = std::make_shared<SystemClock>()};
    CommandLine::Size size;
    std::string shot;

    CLI::App app("Shows a scene that uses every facility of the engine.", "pantoro-showcase");
    CommandLine::AddSharedOptions(app, setup, size);
    app.add_option("--shot", shot, "Save a picture instead of opening a window")->type_name("FILE.png");
    // A status means that the program should end here, with that code.
    if (const auto status = CommandLine::Parse(app, argc, argv)) return *status;
    if (!Assets::ArePackedIn(setup.assetsFolder)) return CommandLine::Fail(app, "No assets in " + setup.assetsFolder);

    try {
        Engine engine(setup);
        shot.empty() ? ShowWindow(size) : SaveShot(engine, size, shot);
        // Errors that were only logged also give exit code 1, so a script can notice them.
        return Log::ErrorCount() > 0;
    } catch (const std::exception& error) {
        return CommandLine::Fail(app, error.what());
    }
}
