#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/asset_fields.h"
#include "engine/draw/sprite.h"

/// A jointed figure as its file describes it (see docs/assets.md), shared by all its copies. Lengths are art pixels.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        Placement placement;
    };

    struct Slot {
        std::string name;
        size_t bone = 0;
        Affine onBone;
        Colour colour;
        size_t picture = 0;
    };

    /// Sprites by the index of their picture's name. It may be shorter than the list of names, and have gaps.
    using Pictures = std::vector<SpritePtr>;

    struct Skin {
        std::string name;
        Pictures pictures;
    };

    struct Animation {
        std::string name;
        /// Its tracks' targets are indices of bones for pose properties, and otherwise of slots.
        Clip clip;
    };

    /// Throws `AssetError` for a faulty description.
    static std::shared_ptr<const SkeletonData> Read(const KeyedRecord& record);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> pictureNames;
    Pictures shared;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    float mix = 0.1f;
};
