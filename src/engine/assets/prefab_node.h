#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_fields.h"
#include "engine/draw/particle_system.h"

struct AnimatorData;
struct SkeletonData;

/// One object of a prefab, with everything that it names already loaded. Lengths are art pixels.
struct PrefabNode {
    /// Throws `AssetError` for a faulty description.
    static PrefabNode Read(const KeyedRecord& fields);

    std::string name;
    Placement placement;
    bool active = true;
    bool ui = false;
    std::optional<int> order;
    std::string follow;

    SpritePtr sprite;
    Colour colour;
    std::optional<Vec2> size;
    bool tiled = false;

    std::shared_ptr<const SkeletonData> skeleton;
    std::string skin;
    std::string play;

    std::shared_ptr<const AnimatorData> animator;
    std::optional<ParticleSettings> particles;
    std::optional<Rect> collider;
    std::optional<KeyedRecord> data;
    std::vector<PrefabNode> children;

private:
    void ReadPicture(const KeyedRecord& fields);
    void ReadAnimation(const KeyedRecord& fields);
    void ReadChild(const std::string& childName, const KeyedRecord& fields);
    void CheckSkeletonNames() const;
};
