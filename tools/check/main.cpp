/*
 * Starts the engine on a folder of packed assets, runs the content checks and prints a line for
 * each finding, then a summary. Failures to set up come back as findings too, so they are printed
 * and lead to the failing exit status in the same way.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "check/checks.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace {

/// Any fixed time will do: no check depends on it.
constexpr int64_t CHECK_TIME = 1'780'000'000;

Findings CheckAssetsIn(const std::string& assetsFolder) {
    if (!Assets::ArePackedIn(assetsFolder)) return {assetsFolder + " holds no packed assets"};
    std::string dataFolder = std::filesystem::temp_directory_path() / "pantoro-check-XXXXXX";
    // mkdtemp replaces the X's in place, so dataFolder now names a new folder of this run's own,
    // empty as CheckContent requires.
    if (!mkdtemp(dataFolder.data())) return {"cannot make the folder " + dataFolder};

    Findings findings;
    {
        // The inner scope destroys the engine before its data folder is removed; the findings are
        // declared outside it to survive.
        Engine engine({.clock = std::make_shared<SimulatedClock>(CHECK_TIME),
                       .dataFolder = dataFolder,
                       .assetsFolder = assetsFolder});
        findings = CheckContent();
    }
    std::filesystem::remove_all(dataFolder);
    return findings;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Reads all of Pantoro's content as the game does, and lists what is wrong with it.");
    std::string assetsFolder = Folders::DefaultAssets();
    app.add_option("--assets", assetsFolder, "The folder of packed assets")->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    Log::SetPrintLevel(Log::Level::Error);
    const Findings findings = CheckAssetsIn(assetsFolder);
    for (const std::string& finding : findings) std::puts(finding.c_str());
    std::puts(findings.empty() ? "The content is sound." : Format("Faults found: {0}", findings.size()).c_str());
    return findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
