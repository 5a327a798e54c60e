#pragma once

#include <string>

/// Where things lie unless the command line says otherwise.
namespace Folders {

/// The packed assets, beside the running program.
std::string DefaultAssets();
/// The game's folder in the user's XDG data folder; empty when the user has no home.
std::string DefaultData();

} // namespace Folders
