/*
 * Gets prefabs and JSON files out of asset bundles through the shared references of
 * `StreamedResource`. A prefab is handed out as a copy in the scene that holds on to its source, a
 * JSON file as a parsed record behind a shared pointer.
 */
#include "app/streaming/object_resource.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/json/json_value.h"
#include "framework/core/lifecycle_event_listener.h"

Ref<SceneObject> ObjectResource<SceneObject>::Instantiate(Ref<SceneObject> parent) const {
    const auto prefab = Shared(CreateReference<Prefab>(&AssetBundle::LoadPrefab));
    if (!prefab) {
        Log::Error("Cannot load asset {0}/{1}", AssetBundleID(), AssetName());
        return {};
    }

    const Ref<SceneObject> clone = prefab->Instantiate(parent);
    const auto lifecycle = clone->AddComponent<LifecycleEventListener>();
    // The handler exists to hold the prefab.
    lifecycle->OnDestroyed.Add(lifecycle, [prefab](LifecycleEventListener& listener) { listener.OnDestroyed.Clear(); });
    return clone;
}

std::shared_ptr<const KeyedRecord> ObjectResource<KeyedRecord>::Get() const {
    return Shared(CreateReference<KeyedRecord>([](const AssetBundle& bundle, const std::string& name) {
        // A missing file gives null, whereas malformed text makes `ParseRecord` throw.
        const auto text = bundle.LoadText(name);
        return text ? std::make_shared<KeyedRecord>(Json::ParseRecord(*text)) : nullptr;
    }));
}
