/*
 * Gathers assets in one list, writes a JSON file for each bundle, and then loads the result with a
 * real engine to learn which bundles need which. Adding comes first and Write last, once the jobs
 * are done: only the clips are guarded by the mutex, and the manifest reads them without it. The
 * dependencies double as the list of known bundles, and they are kept free of cycles.
 */
#include "pack/bundle_set.h"

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/assets/packed_paths.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"

namespace {

// Atlases and texts match none of these, so nothing is loaded for them here.
void LoadAsTheGameWould(AssetKind kind, const std::string& name) {
    AssetLibrary& library = AssetLibrary::Get();
    if (kind == AssetKind::Animator) library.LoadAnimator(name);
    if (kind == AssetKind::Skeleton) library.LoadSkeleton(name);
    if (kind == AssetKind::Prefab) library.LoadPrefab(name);
}

// The kind is the inner suffix: Hero.prefab.json has the stem Hero.prefab and so is a prefab,
// while Notes.json is a text.
AssetKind KindOf(const Path& file) {
    const Path suffix = file.stem().extension();
    if (suffix == ".animator") return AssetKind::Animator;
    if (suffix == ".skeleton") return AssetKind::Skeleton;
    return suffix == ".prefab" ? AssetKind::Prefab : AssetKind::Text;
}

/// A record with one record for each kind of asset.
KeyedRecord ByKind(const std::map<AssetKind, KeyedRecord>& sections) {
    KeyedRecord record;
    for (const auto& [kind, section] : sections) record.Set(EnumName(kind), section);
    return record;
}

} // namespace

void BundleSet::Add(const std::string& bundle, AssetKind kind, const std::string& name, JsonValue content,
                    const Path& source) {
    // Throws before anything is stored, so a refused asset leaves no trace in the set.
    for (const Asset& other : assets) {
        // Texts are only ever asked for by bundle.
        const bool clashes =
            other.kind == kind && other.name == name && (kind != AssetKind::Text || other.bundle == bundle);
        if (clashes) throw AssetError("its name is taken by " + other.source.string());
    }
    assets.push_back({bundle, kind, name, std::move(content), source});
    // Gives a new bundle an empty set and leaves a known one as it is. Write and Needs rely on
    // this entry.
    dependencies.try_emplace(bundle);
}

void BundleSet::AddFilesBelow(const Path& folder) {
    for (const Path& file : workshop.FilesBelow(folder)) {
        workshop.Try(file, [&] {
            // The first folder is the bundle and deeper ones do not count:
            // forest/birds/Owl.prefab.json becomes Owl in forest.
            const Path path = file.lexically_relative(folder);
            if (!path.has_parent_path() || path.extension() != ".json")
                throw AssetError("expected <bundle>/<Name>.json");
            AddFile(*path.begin(), file);
        });
    }
}

void BundleSet::AddFile(const std::string& bundle, const Path& file) {
    const JsonValue content = Json::Parse(workshop.ReadSource(file));
    const AssetKind kind = KindOf(file);
    // A text is stored as a string of JSON, written anew from the parsed value, and loses only its
    // last suffix; the other kinds lose two.
    if (kind == AssetKind::Text) return Add(bundle, kind, file.stem(), Json::Write(content), file);
    Add(bundle, kind, file.stem().stem(), content, file);
}

void BundleSet::AddClip(const std::string& path, int sampleCount) {
    const std::scoped_lock lock(clipsMutex);
    // Two sources can lead to one path, as Hit.abc and Hit.synth.json do in the same folder.
    if (!clips.emplace(path, sampleCount).second) throw AssetError("there is another source of the clip " + path);
}

void BundleSet::Write() {
    for (const auto& [bundle, needed] : dependencies) WriteBundle(bundle);
    // The engine that finds the dependencies reads this folder, so it needs a manifest before they
    // are known. The second one replaces it.
    workshop.Put(PackedPaths::Manifest(), Manifest());
    FindDependencies();
    workshop.Put(PackedPaths::Manifest(), Manifest());
}

void BundleSet::WriteBundle(const std::string& bundle) {
    std::map<AssetKind, KeyedRecord> sections;
    for (const Asset& asset : assets) {
        if (asset.bundle == bundle) sections[asset.kind].Set(asset.name, asset.content);
    }
    workshop.Put(PackedPaths::Bundle(bundle), Json::Write(ByKind(sections)));
}

std::string BundleSet::Manifest() const {
    std::map<AssetKind, KeyedRecord> index;
    for (const Asset& asset : assets) {
        // Texts stay out of the index, as several bundles may hold one of the same name.
        if (asset.kind != AssetKind::Text) index[asset.kind].Set(asset.name, asset.bundle);
    }
    return Json::WritePretty(KeyedRecord{{"dependencies", dependencies}, {"index", ByKind(index)}, {"clips", clips}});
}

void BundleSet::FindDependencies() {
    // Must exist before the library is used, and lives until every bundle has been tried.
    const Engine engine({.clock = std::make_shared<SimulatedClock>(0), .assetsFolder = workshop.Options().output});
    AssetLibrary& library = AssetLibrary::Get();
    for (const auto& [bundle, needed] : dependencies) {
        for (const Asset& asset : assets) {
            if (asset.bundle != bundle) continue;
            workshop.Try(asset.source, [&] {
                LoadAsTheGameWould(asset.kind, asset.name);
                // This adds to the sets inside the map but never to the map itself, so the loop
                // over it stays valid.
                for (const std::string& loaded : library.LoadedBundles()) AddDependency(bundle, loaded);
            });
        }
        // Otherwise bundles loaded for this one would also be counted for the next.
        library.ReleaseUnused();
    }
}

void BundleSet::AddDependency(const std::string& bundle, const std::string& dependency) {
    if (dependency == bundle) return;
    // Checked before the insertion, which keeps cycles out. If A needs B and B needs C, then C
    // asking for A is refused, as A already reaches C through B.
    if (Needs(dependency, bundle))
        throw AssetError(Format("the bundles {0} and {1} need each other", bundle, dependency));
    dependencies.at(bundle).insert(dependency);
}

// Follows the dependencies to any depth. It ends only because AddDependency lets no cycle in.
bool BundleSet::Needs(const std::string& bundle, const std::string& other) const {
    return std::ranges::any_of(dependencies.at(bundle),
                               [&](const std::string& needed) { return needed == other || Needs(needed, other); });
}
