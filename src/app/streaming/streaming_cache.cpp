/*
 * Counts the references to bundles and assets, loads both on demand and drops them when they are
 * no longer used. A handle raises the counts first; GetAsset then answers from the cache, or else
 * loads the bundle with its dependencies and lets the caller's loader take the asset out. A count
 * that falls to zero posts an unload, which looks at the count again when it runs. Dependencies
 * are held by the same bundle counts as handles are.
 */
#include "app/streaming/streaming_cache.h"

#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

/// A bundle's id is its file's name, and remote data can supply one.
bool StaysInAssetsFolder(const std::string& id) {
    // The length of 3 makes the view include the null character, at which a plain literal would
    // end. "atlas_ui" passes, while "../x" and an empty id do not.
    return !id.empty() && id != "." && id != ".." && id.find_first_of(std::string_view("/\\\0", 3)) == id.npos;
}

/// True when that was the last one.
bool CountDown(OrderedMap<std::string, uint32_t>& counts, const std::string& key) {
    // The test before the decrement keeps an unknown key or a count of zero from wrapping round,
    // as the counts are unsigned. A count of 2 becomes 1 and gives false; a count of 1 becomes 0
    // and gives true.
    return ValueOr(counts, key) > 0 && --counts[key] == 0;
}

} // namespace

void StreamingCache::ReferenceAsset(const std::string& name) {
    if (!name.empty()) ++assetRefCount[name];
}

void StreamingCache::DereferenceAsset(const std::string& name) {
    // The name is captured by copy, because the string passed in may belong to a claim that is
    // being destroyed.
    if (CountDown(assetRefCount, name)) Engine::Post({this, [this, name] { UnloadAsset(name); }});
}

void StreamingCache::DereferenceBundle(const std::string& id) {
    if (CountDown(bundleRefCount, id)) Engine::Post({this, [this, id] { UnloadBundle(id); }});
}

std::shared_ptr<const void> StreamingCache::GetAsset(const std::string& bundleID, const std::string& name,
                                                     std::type_index type, const Loader& load) {
    if (const auto cached = loadedAssets.find(name); cached != loadedAssets.end()) {
        // The types must match exactly, since CreateReference casts the untyped pointer to the
        // requested type without a check.
        if (cached->second.type == type) return cached->second.asset;
        Log::Error("Cannot load asset {0}/{1}", bundleID, name);
        return nullptr;
    }

    const auto bundle = LoadBundle(bundleID);
    if (!bundle || name.empty()) return nullptr;

    AssetReference reference{bundleID, type, nullptr};
    try {
        reference.asset = load(*bundle, name);
    } catch (const std::runtime_error& failure) {
        Log::Error("Error loading asset {0}/{1}: {2}", bundleID, name, failure.what());
    }
    return loadedAssets.emplace(name, std::move(reference)).first->second.asset;
}

std::shared_ptr<AssetBundle> StreamingCache::LoadBundle(const std::string& id) {
    if (auto loaded = ValueOr(loadedBundles, id)) return loaded;
    if (!StaysInAssetsFolder(id)) {
        Log::Error("\"{0}\" is not a valid bundle id.", id);
        return nullptr;
    }

    const auto bundle = AssetBundle::Load(id);
    if (!bundle) {
        Log::Error("Cannot load bundle {0}", id);
        return nullptr;
    }
    // Entered before its dependencies are loaded, so that bundles which depend on each other find
    // it and the recursion ends.
    loadedBundles[id] = bundle;
    for (const std::string& dependency : AssetBundle::DirectDependencies(id)) {
        LoadBundle(dependency);
        // Counted even when the dependency failed to load, to match UnloadBundle, which takes one
        // count back for each dependency.
        ReferenceBundle(dependency);
    }
    return bundle;
}

void StreamingCache::UnloadAsset(const std::string& name) {
    if (ValueOr(assetRefCount, name) > 0) return;
    assetRefCount.erase(name);
    loadedAssets.erase(name);
}

void StreamingCache::UnloadBundle(const std::string& id) {
    if (ValueOr(bundleRefCount, id) > 0) return;
    bundleRefCount.erase(id);

    const auto bundle = ValueOr(loadedBundles, id);
    if (!bundle) return;
    loadedBundles.erase(id);
    bundle->Unload();
    for (const std::string& dependency : AssetBundle::DirectDependencies(id)) {
        // This one does not wait for another frame: a dependency that reaches zero goes at once,
        // and its own dependencies follow in the same way.
        if (CountDown(bundleRefCount, dependency)) UnloadBundle(dependency);
    }
}

std::string StreamingCache::Status() const {
    std::string status = Format("----- Bundles -----\nTotal Loaded Bundles: {0}\n", loadedBundles.size());
    for (const auto& [id, count] : bundleRefCount) status += Format("\t {0} : {1}\n", id, count);

    status += Format("----- Assets -----\nTotal Loaded Assets: {0}\n", loadedAssets.size());
    for (const auto& [name, count] : assetRefCount) {
        const auto cached = loadedAssets.find(name);
        const std::string bundleID = cached == loadedAssets.end() ? "(not loaded)" : cached->second.assetBundleID;
        status += Format("\t {0}/{1} : {2}\n", bundleID, name, count);
    }
    return status;
}
