#pragma once

#include <memory>
#include <string>

#include "engine/json/json_value.h"
#include "engine/scene/template.h"

struct PrefabNode;

/// A tree of objects described in a bundle; see docs/assets.md. It holds looks only: game code gives a copy its
/// behaviour, finding the parts by their paths.
///
///     Template<Stove> stove{"Stove", [prefab](Ref<SceneObject> root) {
///         prefab->Build(*root);
///         return root->AddComponent<Stove>(root->Find("Flame"));
///     }};
class Prefab {
public:
    /// Throws `AssetError` for a faulty description.
    Prefab(std::string name, const KeyedRecord& record);

    const std::string& Name() const { return name; }

    /// Makes a copy named "<name>(Clone)".
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const { return AsTemplate().Instantiate(parent); }
    Template<SceneObject> AsTemplate() const;
    /// Turns an empty object into a copy, from within a template's builder.
    void Build(SceneObject& root) const;

private:
    friend struct PrefabNode;

    std::string name;
    std::shared_ptr<const PrefabNode> rootNode;
};

/// The "data" record of a prefab's object, on that object's copy.
class PrefabData : public Component {
public:
    explicit PrefabData(KeyedRecord record) : record(std::move(record)) {}

    const KeyedRecord& Record() const { return record; }

private:
    KeyedRecord record;
};
