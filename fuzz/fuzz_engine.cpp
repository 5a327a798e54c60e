/*
 * Starts one game and steps it for the harnesses. The first Get makes a temporary folder and an
 * engine, accepts the terms, starts the game and runs frames until a scene is entered. Later calls
 * return the same game, so whatever one input leaves behind is there for the next.
 */
#include "fuzz_engine.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/game.h"
#include "app/pn_constants.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/navigation/navigation_scene_manager.h"

namespace {

constexpr int64_t START_TIME = 1'780'315'200;
constexpr float FRAME = 1.0f / 30;

// mkdtemp replaces the six X characters in the string's own buffer, so after the call `path` holds
// the real name. It gives null on failure.
std::string MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "pantoro-fuzz-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
    return path;
}

} // namespace

FuzzEngine& FuzzEngine::Get() {
    static FuzzEngine running;
    return running;
}

FuzzEngine::FuzzEngine() : folder(MakeFolder()), clock(std::make_shared<SimulatedClock>(START_TIME)) {
    // Nearly every input is damaged, and warned about; a run of millions would spend its time writing.
    Log::SetPrintLevel(Log::Level::Error);
    engine = std::make_unique<Engine>(
        EngineSetup{.clock = clock, .seed = 1, .dataFolder = folder, .assetsFolder = Folders::DefaultAssets()});
    // With the terms accepted, as otherwise the first scene waits for a tap.
    if (!Files::Write(PNConstants::PRIVACY_POLICY_FILE_PATH(), PNConstants::ACCEPT_PRIVACY_POLICY_FILE_CONTENT)) {
        throw std::runtime_error("Cannot write to " + folder);
    }
    StartGame();
    using Corvane::NavigationSceneManager, Corvane::ServiceLocator;
    // The service may not be registered in the early frames, so Has is tested before Get.
    for (int frame = 0; !ServiceLocator::Has<NavigationSceneManager>() ||
                        !ServiceLocator::Get<NavigationSceneManager>()->CurrentScene();
         ++frame) {
        // 1800 frames of 1/30 s are sixty simulated seconds.
        if (frame > 60 * 30) throw std::runtime_error("The game did not start.");
        RunFrame();
    }
}

void FuzzEngine::RunFrame() {
    // The clock advances by the same step as the engine, and before it, so the frame sees the new
    // time.
    clock->Advance(FRAME);
    engine->RunFrame(FRAME);
}

std::string FuzzEngine::PathOf(std::string_view file) const {
    return folder + "/" + std::string(file);
}
