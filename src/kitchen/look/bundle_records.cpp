/*
 * Reads a world's look from its bundles: whole records, prefabs, and single values within a
 * record. A missing record lets the kitchen go on with defaults, while a missing prefab stops the
 * build with an exception.
 */
#include "kitchen/look/bundle_records.h"

#include "app/streaming/object_resource.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"

KeyedRecord LoadBundleRecord(const ResourceAddress& address) {
    if (const auto record = ObjectResource<KeyedRecord>(address).Get()) return *record;
    Log::Error("The kitchen cannot find {0}", address.ToString());
    return {};
}

void BuildPrefab(const ResourceAddress& address, SceneObject& root) {
    const auto prefab = Assets::FindPrefab(address.FileAddress());
    if (!prefab) throw std::invalid_argument("The kitchen cannot find " + address.ToString());
    prefab->Build(root);
}

SpritePtr SpriteAt(const KeyedRecord& record, std::string_view key) {
    return record.Contains(key) ? Assets::FindSprite(record.Get<std::string>(key)) : nullptr;
}

Vec2 PairAt(const KeyedRecord& record, std::string_view key, Vec2 fallback) {
    // Only a list of exactly two numbers counts: [3, 4] gives (3, 4), while [3] or [3, 4, 5] gives
    // the fallback.
    const auto pair = record.Get<std::vector<float>>(key);
    return pair.size() == 2 ? Vec2(pair[0], pair[1]) : fallback;
}
