/*
 * Finds assets by name and shares one cached copy of each. The manifest's index leads from a kind
 * and name to a bundle, which is loaded or reused, and the asset is read from its record there.
 * Reading may load further assets by the same path. A cached asset keeps its bundle loaded, and
 * stays until a release method finds that nobody else holds it.
 */
#include "engine/assets/asset_library.h"

#include "engine/animation/animator_data.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/atlas.h"
#include "engine/assets/packed_paths.h"
#include "engine/assets/prefab.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/sound/audio_clip.h"

namespace {

// A missing file and a damaged one both give none, but only the damaged one is logged.
std::optional<KeyedRecord> ReadRecord(const std::string& path) {
    const auto text = Files::Read(path);
    if (!text) return std::nullopt;
    try {
        return Json::ParseRecord(*text);
    } catch (const JsonError& error) {
        Log::Error("{0} is damaged: {1}", path, error.what());
        return std::nullopt;
    }
}

} // namespace

// The manifest's path is built from `folder`, so the class must declare `folder` first. Without a
// readable manifest the library starts with an empty record.
AssetLibrary::AssetLibrary()
    : folder(Application::StreamingAssetsPath()),
      manifest(ReadRecord(folder + "/" + PackedPaths::Manifest()).value_or(KeyedRecord())) {
    Scenes::Get().OnReleaseUnusedAssets.Add(this, &AssetLibrary::ReleaseUnused);
}

AssetLibrary& AssetLibrary::Get() {
    return Engine::Local<AssetLibrary>();
}

template <class Asset, class Read>
std::shared_ptr<const Asset> AssetLibrary::Load(AssetKind kind, std::string_view name, Read read) {
    const Key key(kind, name);
    if (const auto found = assets.find(key); found != assets.end()) {
        // Each kind is loaded as one type only, and the kind is part of the key, which is what
        // makes this cast right.
        return std::static_pointer_cast<const Asset>(found->second.asset);
    }

    const std::string title = Format("{0} \"{1}\"", ToLower(EnumName(kind)), name);
    const auto bundle = LoadBundle(manifest.RecordAt("index").RecordAt(EnumName(kind)).Get<std::string>(name));
    const JsonValue* source = bundle ? bundle->Find(kind, name) : nullptr;
    if (!source) throw AssetError("There is no " + title);
    // The key stays in the set while the asset is read. A skeleton whose base is in turn based on
    // it asks for the same key again, and throws here instead of recursing without end.
    if (!beingRead.insert(key).second) throw AssetError(title + " is made of itself");
    try {
        const std::shared_ptr<const Asset> asset = ReadingAt(title, [&] { return read(source->AsRecord()); });
        beingRead.erase(key);
        // Stored only after a successful read, so a failed asset is read afresh at the next
        // request. The entry holds the bundle as well, because `bundles` has only weak references.
        assets[key] = {asset, bundle};
        return asset;
    } catch (const AssetError&) {
        // A key left behind would make each later attempt fail as "made of itself". `ReadingAt`
        // turns other runtime errors into `AssetError`, so they pass through here too.
        beingRead.erase(key);
        throw;
    }
}

std::shared_ptr<const Atlas> AssetLibrary::LoadAtlas(std::string_view name) {
    return Load<Atlas>(AssetKind::Atlas, name, [&](const KeyedRecord& record) {
        return std::make_shared<Atlas>(std::string(name), record, folder);
    });
}

SpritePtr AssetLibrary::LoadSprite(std::string_view name) {
    // The first slash divides atlas from sprite: "a/b/c" is the sprite "b/c" of the atlas "a". A
    // name without a slash is refused.
    const size_t slash = name.find('/');
    const SpritePtr sprite =
        slash == name.npos ? nullptr : LoadAtlas(name.substr(0, slash))->Find(name.substr(slash + 1));
    if (!sprite) throw AssetError(Format("There is no sprite \"{0}\"", name));
    return sprite;
}

std::shared_ptr<const AnimatorData> AssetLibrary::LoadAnimator(std::string_view name) {
    return Load<AnimatorData>(AssetKind::Animator, name, AnimatorData::Read);
}

std::shared_ptr<const SkeletonData> AssetLibrary::LoadSkeleton(std::string_view name) {
    return Load<SkeletonData>(AssetKind::Skeleton, name, SkeletonData::Read);
}

std::shared_ptr<const Prefab> AssetLibrary::LoadPrefab(std::string_view name) {
    return Load<Prefab>(AssetKind::Prefab, name,
                        [&](const KeyedRecord& record) { return std::make_shared<Prefab>(std::string(name), record); });
}

std::shared_ptr<const AudioClip> AssetLibrary::LoadClip(std::string_view path) {
    if (const auto found = clips.find(path); found != clips.end()) return found->second;
    const auto sampleCount = manifest.RecordAt("clips").Get<int>(path);
    // Nothing is cached for a clip without samples, so the manifest is asked again next time.
    if (sampleCount <= 0) return nullptr;
    const std::string name(path);
    return clips[name] = std::make_shared<AudioClip>(name, sampleCount, folder + "/" + PackedPaths::Clip(path));
}

std::shared_ptr<AssetBundle> AssetLibrary::LoadBundle(std::string_view id) {
    // A bundle must be listed here even if it depends on nothing, or it counts as unknown and its
    // file is not tried.
    if (!manifest.RecordAt("dependencies").Contains(id)) return nullptr;
    // Creates an empty entry for a new id. If reading then fails, the entry stays expired, and
    // `LoadedBundles` passes over it.
    std::weak_ptr<AssetBundle>& known = bundles[std::string(id)];
    if (auto bundle = known.lock()) return bundle;
    auto contents = ReadRecord(folder + "/" + PackedPaths::Bundle(id));
    if (!contents) return nullptr;
    const auto bundle = std::make_shared<AssetBundle>(std::string(id), std::move(*contents));
    known = bundle;
    return bundle;
}

std::vector<std::string> AssetLibrary::DirectDependencies(std::string_view id) const {
    return manifest.RecordAt("dependencies").Get<std::vector<std::string>>(id);
}

std::vector<std::string> AssetLibrary::LoadedBundles() const {
    std::vector<std::string> ids;
    for (const auto& [id, bundle] : bundles) {
        if (!bundle.expired()) ids.push_back(id);
    }
    return ids;
}

// A use count of 1 means that the cache alone holds the asset. The passes repeat until one erases
// nothing.
void AssetLibrary::ReleaseUnused() {
    // Letting go of a prefab can leave its skeleton unused, and that its atlas.
    while (std::erase_if(assets, [](const auto& entry) { return entry.second.asset.use_count() == 1; }) > 0) {
    }
    // Comes after the assets, so that a clip held only by one of those just erased goes as well.
    std::erase_if(clips, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Follows chains inside this bundle only: an asset of another bundle that loses its last user here
// stays cached until `ReleaseUnused`.
void AssetLibrary::ReleaseUnusedOf(std::string_view bundleId) {
    const auto isUnused = [&](const auto& entry) {
        // The bundle is never null, since an asset is cached only after its source was found in
        // one.
        return entry.second.asset.use_count() == 1 && entry.second.bundle->Name() == bundleId;
    };
    while (std::erase_if(assets, isUnused) > 0) {
    }
}
