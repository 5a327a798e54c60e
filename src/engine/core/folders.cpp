/*
 * Finds the assets through the running program's link in /proc, and the data folder through the
 * environment.
 */
#include "engine/core/folders.h"

#include <cstdlib>
#include <filesystem>

std::string Folders::DefaultAssets() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::string Folders::DefaultData() {
    // The XDG standard has relative paths ignored here, so such a value falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/pantoro";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pantoro";
    return {};
}
