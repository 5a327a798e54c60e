#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/streaming/resource_address.h"

class AssetBundle;
class ResourceClaim;

/// A handle on one asset of a bundle. Making it loads nothing: the bundle and the asset are loaded when it is first
/// used, and unloaded the frame after the last handle has gone. Handles are cheap to copy, and whatever one gives out
/// counts as a handle too, so nothing is unloaded while it is on screen.
class StreamedResource {
public:
    StreamedResource(std::string assetBundleID, std::string assetName);
    explicit StreamedResource(const ResourceAddress& address)
        : StreamedResource(address.AssetBundleID(), address.FileAddress()) {}

    bool IsResourceAsset(const ResourceAddress& address) const;

    /// Logs the bundles and assets that are counted, for debugging.
    static void PrintResourceStatus();
    static bool IsBundleLoaded(const std::string& assetBundleID);

protected:
    /// Takes an asset out of its bundle; null when it is not there.
    using Loader = std::function<std::shared_ptr<const void>(const AssetBundle& bundle, const std::string& assetName)>;

    const std::string& AssetBundleID() const;
    const std::string& AssetName() const;

    /// The asset, from the cache or else through the loader.
    template <class T>
    std::shared_ptr<const T> CreateReference(const Loader& load) const {
        return std::static_pointer_cast<const T>(LoadReference(typeid(T), load));
    }

    /// The same pointer, but also counting as this handle for as long as it is held.
    template <class T>
    std::shared_ptr<const T> Shared(std::shared_ptr<const T> asset) const {
        if (!asset) return nullptr;
        const T* pointer = asset.get();
        return {std::make_shared<std::pair<StreamedResource, std::shared_ptr<const T>>>(*this, std::move(asset)),
                pointer};
    }

private:
    std::shared_ptr<const void> LoadReference(const std::type_info& type, const Loader& load) const;

    std::shared_ptr<const ResourceClaim> claim;
};
