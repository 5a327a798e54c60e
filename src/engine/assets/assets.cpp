/*
 * Turns names and paths into loaded assets or file contents for the rest of the game. Sprites,
 * animators, skeletons, prefabs and clips go through the one AssetLibrary, and the sprite,
 * animator, skeleton and prefab functions turn its AssetError into an empty pointer, with or
 * without a log line. Data and translation files bypass the library, so each call reads the disk
 * again. SupplyText hands the text services two functions that call back into this code.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/asset_library.h"
#include "engine/assets/packed_paths.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/localization.h"

namespace {

constexpr const char* INLINE_ICON_ATLAS = "atlas_icons";

// The member pointer picks the loader, so one handler serves the four Find functions. Only
// AssetError is caught; an exception of another type goes on to the caller.
template <class Asset>
Asset OrLog(Asset (AssetLibrary::*load)(std::string_view), std::string_view name) {
    try {
        return (AssetLibrary::Get().*load)(name);
    } catch (const AssetError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

Localization::Table ReadTranslations(const std::string& languageCode) {
    Localization::Table table;
    const auto text = Files::Read(Application::StreamingAssetsPath() + "/" + PackedPaths::Translations(languageCode));
    if (!text) return table;
    try {
        // Entries go in one at a time, so a JsonError thrown partway through the loop keeps those
        // before it, and the partial table is still returned.
        for (const auto& [key, value] : Json::ParseRecord(*text)) table.emplace(key, value.As<std::string>());
    } catch (const JsonError& error) {
        Log::Error("The translations for {0} are damaged: {1}", languageCode, error.what());
    }
    return table;
}

} // namespace

bool Assets::ArePackedIn(const std::string& folder) {
    return Files::Exists(folder + "/" + PackedPaths::Manifest());
}

SpritePtr Assets::FindSprite(std::string_view name) {
    return OrLog(&AssetLibrary::LoadSprite, name);
}

std::shared_ptr<const AnimatorData> Assets::FindAnimator(std::string_view name) {
    return OrLog(&AssetLibrary::LoadAnimator, name);
}

std::shared_ptr<const SkeletonData> Assets::FindSkeleton(std::string_view name) {
    return OrLog(&AssetLibrary::LoadSkeleton, name);
}

std::shared_ptr<const Prefab> Assets::FindPrefab(std::string_view name) {
    return OrLog(&AssetLibrary::LoadPrefab, name);
}

SpritePtr Assets::TryFindSprite(std::string_view name) {
    try {
        return AssetLibrary::Get().LoadSprite(name);
    } catch (const AssetError&) {
        return nullptr;
    }
}

std::shared_ptr<const AudioClip> Assets::TryFindClip(std::string_view path) {
    return AssetLibrary::Get().LoadClip(path);
}

std::optional<std::string> Assets::ReadData(std::string_view path) {
    return Files::Read(Application::StreamingAssetsPath() + "/" + PackedPaths::Data(path));
}

std::vector<std::string> Assets::ListData(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path path = Application::StreamingAssetsPath() + "/" + PackedPaths::Data(folder);
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    // The standard leaves the order of directory entries open, so without the sort the list could
    // differ between devices.
    std::ranges::sort(names);
    return names;
}

void Assets::SupplyText() {
    Engine::Local<Localization>().SetSource(ReadTranslations);
    Engine::Local<InlineSprites>().SetSource([](const std::string& name) {
        // A bare "coin" becomes "atlas_icons/coin", while "food/Bun" already names its atlas and
        // is used as it stands.
        return TryFindSprite(name.find('/') == name.npos ? INLINE_ICON_ATLAS + ("/" + name) : name);
    });
}

int Assets::LoadedBundleCount() {
    return static_cast<int>(AssetLibrary::Get().LoadedBundles().size());
}
