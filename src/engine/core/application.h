#pragma once

#include <string>

/// What the game may know about the program that it runs in.
namespace Application {

inline constexpr const char* NAME = "Pantoro";
inline constexpr const char* VERSION = "2.0.0";

/// The folder for the save and everything else the game writes, without a trailing slash.
const std::string& PersistentDataPath();
/// The folder of the packed assets, without a trailing slash.
const std::string& StreamingAssetsPath();
/// The device's language as a lower-case two-letter code.
const std::string& SystemLanguage();
/// Whether files are written unscrambled, for development (--plain-files).
bool UsesPlainFiles();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the program after this frame with the reason as its last line, for when the game cannot go on.
void Abort(const std::string& reason);

} // namespace Application
