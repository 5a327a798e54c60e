#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "pack/workshop.h"

/// Collects the assets of every bundle, and in the end writes the bundle files and the manifest.
class BundleSet {
public:
    explicit BundleSet(Workshop& workshop) : workshop(workshop) {}

    /// Throws when the name is taken.
    void Add(const std::string& bundle, AssetKind kind, const std::string& name, JsonValue content, const Path& source);
    /// Adds the JSON files of a source folder that holds one folder for each bundle.
    void AddFilesBelow(const Path& folder);
    /// Jobs may call this.
    void AddClip(const std::string& path, int sampleCount);

    /// Also loads every asset as the game would, which finds the faulty ones and shows what depends on what.
    void Write();

private:
    struct Asset {
        std::string bundle;
        AssetKind kind;
        std::string name;
        JsonValue content;
        Path source;
    };

    void AddFile(const std::string& bundle, const Path& file);
    void WriteBundle(const std::string& bundle);
    std::string Manifest() const;
    void FindDependencies();
    void AddDependency(const std::string& bundle, const std::string& dependency);
    bool Needs(const std::string& bundle, const std::string& other) const;

    Workshop& workshop;
    std::vector<Asset> assets;
    /// Has an entry for every bundle.
    std::map<std::string, std::set<std::string>> dependencies;
    std::mutex clipsMutex;
    std::map<std::string, int> clips;
};
