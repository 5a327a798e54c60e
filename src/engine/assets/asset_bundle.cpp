/*
 * Answers for what one bundle file holds, and leaves loading and caching to the library. Atlases
 * and prefabs are first looked for in the bundle's own contents and then fetched from the library
 * by name, so that all users share one copy. Texts are read straight from the contents.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_library.h"

AssetBundle::AssetBundle(std::string name, KeyedRecord contents)
    : name(std::move(name)), contents(std::move(contents)) {}

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string_view id) {
    return AssetLibrary::Get().LoadBundle(id);
}

std::vector<std::string> AssetBundle::DirectDependencies(std::string_view id) {
    return AssetLibrary::Get().DirectDependencies(id);
}

std::shared_ptr<const Atlas> AssetBundle::LoadAtlas(std::string_view assetName) const {
    return Find(AssetKind::Atlas, assetName) ? AssetLibrary::Get().LoadAtlas(assetName) : nullptr;
}

std::shared_ptr<const Prefab> AssetBundle::LoadPrefab(std::string_view assetName) const {
    return Find(AssetKind::Prefab, assetName) ? AssetLibrary::Get().LoadPrefab(assetName) : nullptr;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) const {
    const JsonValue* text = Find(AssetKind::Text, assetName);
    return text ? std::optional(text->As<std::string>()) : std::nullopt;
}

void AssetBundle::Unload() const {
    AssetLibrary::Get().ReleaseUnusedOf(name);
}

// Contents are grouped by kind, so an atlas and a prefab may bear the same name.
const JsonValue* AssetBundle::Find(AssetKind kind, std::string_view assetName) const {
    return contents.RecordAt(EnumName(kind)).Find(assetName);
}
