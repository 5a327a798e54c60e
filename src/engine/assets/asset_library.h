#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/assets.h"
#include "engine/core/tracked.h"

/// The manifest and the one cache of loaded assets, behind `Assets` and `AssetBundle`. Assets that are made of other
/// assets load them from here. There is one to an engine.
class AssetLibrary : public Tracked {
public:
    AssetLibrary();
    static AssetLibrary& Get();

    /// These throw `AssetError` for what is missing or damaged.
    std::shared_ptr<const Atlas> LoadAtlas(std::string_view name);
    SpritePtr LoadSprite(std::string_view name);
    std::shared_ptr<const AnimatorData> LoadAnimator(std::string_view name);
    std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view name);
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view name);

    /// These two give none instead.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    std::shared_ptr<AssetBundle> LoadBundle(std::string_view id);

    std::vector<std::string> DirectDependencies(std::string_view id) const;
    std::vector<std::string> LoadedBundles() const;

    /// Forgets the assets that nobody else holds, and with the last of a bundle's assets the bundle.
    void ReleaseUnused();
    void ReleaseUnusedOf(std::string_view bundleId);

private:
    using Key = std::pair<AssetKind, std::string>;

    struct Entry {
        std::shared_ptr<const void> asset;
        std::shared_ptr<AssetBundle> bundle;
    };

    template <class Asset, class Read>
    std::shared_ptr<const Asset> Load(AssetKind kind, std::string_view name, Read read);

    std::string folder;
    KeyedRecord manifest;
    std::map<std::string, std::weak_ptr<AssetBundle>, std::less<>> bundles;
    std::map<Key, Entry> assets;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::set<Key> beingRead;
};
