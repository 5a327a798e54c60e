/*
 * Ties the lifetime of loaded assets to the handles on them. A handle built from names makes one
 * claim, which raises the counts of its bundle and asset in the engine's streaming cache and
 * lowers them when the last owner goes; copies share the claim and do not count again. Loading is
 * separate and happens when LoadReference asks the cache for the asset.
 */
#include "app/streaming/streamed_resource.h"

#include "app/streaming/streaming_cache.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

/// One count on a bundle and on an asset, shared by a handle and all its copies. It may outlive the engine.
class ResourceClaim {
public:
    ResourceClaim(std::string assetBundleID, std::string assetName)
        : assetBundleID(std::move(assetBundleID)), assetName(std::move(assetName)) {
        // The members are meant here, since the parameters of the same names have been moved from.
        cache->ReferenceBundle(this->assetBundleID);
        cache->ReferenceAsset(this->assetName);
    }

    ResourceClaim(const ResourceClaim&) = delete;
    ResourceClaim& operator=(const ResourceClaim&) = delete;

    ~ResourceClaim() {
        if (!cache) return;
        // The asset goes first, so that its unload is posted ahead of its bundle's.
        cache->DereferenceAsset(assetName);
        cache->DereferenceBundle(assetBundleID);
    }

    const std::string assetBundleID;
    const std::string assetName;
    // Member initialisers run before the constructor's body, so the cache is there for the
    // counting.
    const Ref<StreamingCache> cache = Engine::Local<StreamingCache>();
};

StreamedResource::StreamedResource(std::string assetBundleID, std::string assetName)
    : claim(std::make_shared<ResourceClaim>(std::move(assetBundleID), std::move(assetName))) {}

const std::string& StreamedResource::AssetBundleID() const {
    return claim->assetBundleID;
}

const std::string& StreamedResource::AssetName() const {
    return claim->assetName;
}

bool StreamedResource::IsResourceAsset(const ResourceAddress& address) const {
    return address.AssetBundleID() == AssetBundleID() && address.FileAddress() == AssetName();
}

std::shared_ptr<const void> StreamedResource::LoadReference(const std::type_info& type, const Loader& load) const {
    return claim->cache->GetAsset(AssetBundleID(), AssetName(), type, load);
}

void StreamedResource::PrintResourceStatus() {
    Log::Info(Engine::Local<StreamingCache>().Status());
}

bool StreamedResource::IsBundleLoaded(const std::string& assetBundleID) {
    return Engine::Local<StreamingCache>().IsBundleLoaded(assetBundleID);
}
