#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

/// The options that the game and its driver share. Header-only, as just their two main files include the parser.
namespace CommandLine {

struct Size {
    int width = 1280;
    int height = 720;
};

inline Size ParseSize(const std::string& text) {
    const auto parts = Split(text, "x");
    const auto side = [&](size_t index) {
        const int pixels = parts.size() == 2 ? ParseNumber<int>(parts[index]).value_or(0) : 0;
        if (pixels < 160 || pixels > 8192) {
            throw CLI::ValidationError("--size", "expected WxH such as 1280x720, each from 160 to 8192");
        }
        return pixels;
    };
    return {side(0), side(1)};
}

inline void AddSharedOptions(CLI::App& app, EngineSetup& setup, Size& size) {
    setup.assetsFolder = Folders::DefaultAssets();
    app.add_option("--data-dir", setup.dataFolder, "The folder for the save and the settings")->type_name("DIR");
    app.add_option("--assets", setup.assetsFolder, "The folder of the packed assets")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&size](const std::string& text) { size = ParseSize(text); }, "The picture's size in pixels")
        ->type_name("WxH");
    app.add_flag("--plain-files", setup.plainFiles, "Write the save and the cache unscrambled");
}

/// Prints the one line with which a program gives up, and gives its exit status.
/// The reason may quote a script or an argument, so it is escaped as a log line is.
inline int Fail(const CLI::App& app, const std::string& reason, int status = 1) {
    std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), Log::Escape(reason).c_str());
    return status;
}

/// None when the program is to run; else the status to exit with, after the help, the version or a complaint.
inline std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(app, std::string(error.what()) + " (see --help)", 2);
    }
}

} // namespace CommandLine
