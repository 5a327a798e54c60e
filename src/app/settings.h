#pragma once

#include <string>

/// The keys, ids and addresses in data/settings.json.
namespace Settings {

/// Empty, with an error in the log, for a key that the file lacks.
std::string Get(std::string_view key);
/// The first UTF-16 unit of a setting: "saveKeyCharacter" or "cacheKeyCharacter".
char16_t GetCharacter(std::string_view key);

} // namespace Settings
