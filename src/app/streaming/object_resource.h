#pragma once

#include <memory>
#include <string>

#include "app/streaming/streamed_resource.h"
#include "engine/scene/component.h"

class KeyedRecord;

/// A handle on an asset that is not a sprite: a prefab, or one of a bundle's JSON files.
template <class T>
class ObjectResource;

/// A handle on a prefab.
template <>
class ObjectResource<SceneObject> : public StreamedResource {
public:
    using StreamedResource::StreamedResource;

    /// A copy, placed as the prefab is, that keeps the prefab's bundle loaded until it is destroyed. Logs an error and
    /// gives none when there is no such prefab.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
};

/// A handle on a JSON file of a bundle.
template <>
class ObjectResource<KeyedRecord> : public StreamedResource {
public:
    using StreamedResource::StreamedResource;

    /// Null when the bundle has no such file.
    std::shared_ptr<const KeyedRecord> Get() const;
};

/// A copy of a streamed prefab, known by the T on its root. Prefabs hold only the engine's components, so any other
/// kind of T is added to the copy, made from `args`. The copy belongs to its parent, not to this.
template <class T>
class InstantiatedObjectResource {
public:
    InstantiatedObjectResource() = default;

    template <class... Args>
    InstantiatedObjectResource(const ResourceAddress& address, Ref<SceneObject> parent, Args&&... args) {
        const Ref<SceneObject> clone = ObjectResource<SceneObject>(address).Instantiate(parent);
        if (!clone) return;
        instantedObject = clone->GetComponent<T>();
        if constexpr (std::constructible_from<T, Args...>) {
            if (!instantedObject) instantedObject = clone->AddComponent<T>(std::forward<Args>(args)...);
        }
    }

    /// None when the prefab could not be loaded, and once the copy is destroyed.
    const Ref<T>& InstantedObject() const { return instantedObject; }

private:
    Ref<T> instantedObject;
};
