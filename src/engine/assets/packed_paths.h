#pragma once

#include <string>
#include <string_view>

/// Where the packer puts things and the game looks for them, relative to the folder of packed assets.
namespace PackedPaths {

/// The manifest lies among the bundles, under this name.
inline constexpr std::string_view ANDROID_MANIFEST = "Android";

inline std::string Bundle(std::string_view id) {
    return "bundles/" + std::string(id);
}

inline std::string Manifest() {
    return Bundle(ANDROID_MANIFEST);
}

inline std::string Clip(std::string_view path) {
    return "audio/" + std::string(path) + ".ogg";
}

inline std::string Translations(std::string_view languageCode) {
    return "text/" + std::string(languageCode) + ".json";
}

inline std::string Data(std::string_view path) {
    return "data/" + std::string(path);
}

} // namespace PackedPaths
