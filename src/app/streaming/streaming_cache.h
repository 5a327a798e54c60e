#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/ordered.h"
#include "engine/core/ref.h"

class AssetBundle;

/// What is behind every `StreamedResource`: the counts of the handles, and the bundles and assets they have loaded.
/// An unload waits for the next frame and is called off by a new handle. There is one to an engine.
class StreamingCache : public Tracked {
public:
    using Loader = std::function<std::shared_ptr<const void>(const AssetBundle& bundle, const std::string& assetName)>;

    void ReferenceBundle(const std::string& id) { ++bundleRefCount[id]; }
    void DereferenceBundle(const std::string& id);
    /// An empty name is not counted.
    void ReferenceAsset(const std::string& name);
    void DereferenceAsset(const std::string& name);

    /// Assets are known by name alone, so the first one loaded serves that name in every bundle. One that fails to
    /// load is logged once and stays null while it is counted.
    std::shared_ptr<const void> GetAsset(const std::string& bundleID, const std::string& name, std::type_index type,
                                         const Loader& load);

    bool IsBundleLoaded(const std::string& id) const { return loadedBundles.contains(id); }
    std::string Status() const;

private:
    struct AssetReference {
        std::string assetBundleID;
        std::type_index type;
        std::shared_ptr<const void> asset;
    };

    std::shared_ptr<AssetBundle> LoadBundle(const std::string& id);
    void UnloadBundle(const std::string& id);
    void UnloadAsset(const std::string& name);

    OrderedMap<std::string, std::shared_ptr<AssetBundle>> loadedBundles;
    OrderedMap<std::string, AssetReference> loadedAssets;
    OrderedMap<std::string, uint32_t> bundleRefCount;
    OrderedMap<std::string, uint32_t> assetRefCount;
};
