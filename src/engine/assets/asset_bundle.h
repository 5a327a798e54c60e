#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_value.h"

class Atlas;
class Prefab;

/// The sections of a bundle file and of the manifest's index bear these names.
enum class AssetKind { Atlas, Animator, Skeleton, Prefab, Text };

/// A file of assets that are needed at about the same time. It stays loaded while it is held, or anything loaded
/// from it is.
class AssetBundle {
public:
    AssetBundle(std::string name, KeyedRecord contents);

    /// None when the file is missing or damaged. The bundles it depends on are loaded when they are needed.
    static std::shared_ptr<AssetBundle> Load(std::string_view id);
    /// What the manifest says the bundle draws on. They never form a circle.
    static std::vector<std::string> DirectDependencies(std::string_view id);

    const std::string& Name() const { return name; }

    /// These give none for what the bundle does not hold, and throw `AssetError` for what is damaged.
    std::shared_ptr<const Atlas> LoadAtlas(std::string_view assetName) const;
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view assetName) const;
    std::optional<std::string> LoadText(std::string_view assetName) const;

    /// Frees what was loaded from it. Whatever somebody still shows stays valid until they let go.
    void Unload() const;

    /// The asset as it is written in the file, or none.
    const JsonValue* Find(AssetKind kind, std::string_view assetName) const;

private:
    std::string name;
    KeyedRecord contents;
};
