/*
 * Reads the command line, packs, and prints each problem on the error stream. The exit status is 0
 * only without problems, so a build script can stop on it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/packer.h"

int main(int argc, char** argv) {
    PackOptions options;
    CLI::App app("Turns the asset sources into the folder that the game reads.", "pantoro-pack");
    app.add_option("source", options.source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The folder to fill; anything else in it is removed")->required();
    app.add_option("--cache", options.cache, "Where rendered pages and clips are kept")->envname("PANTORO_PACK_CACHE");
    app.add_flag("--sharp", options.sharp, "Also render the art for screens above 1080p");
    // This returns from main by itself when the arguments are wrong or help is asked for.
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> problems = Pack(options);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
}
