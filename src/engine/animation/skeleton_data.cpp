/*
 * Turns a skeleton's record into shared, read-only data in which names have become indices. A base
 * skeleton, if one is named, is copied first, and the record's own sections are then added to it.
 * Their order matters, because slots look up bones by name, and animation tracks look up both. A
 * fault in a bone, slot, skin or animation is reported with that entry's name in front.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/animation/name_table.h"
#include "engine/assets/asset_library.h"

namespace {

size_t BoneIndex(const SkeletonData& data, const std::string& name) {
    const auto index = IndexOf(data.bones, name, &SkeletonData::Bone::name);
    if (!index) throw AssetError("there is no bone \"" + name + "\"");
    return *index;
}

// The property decides which list the index belongs to, so whoever applies the track must make the
// same choice between bones and slots.
size_t TargetIndex(const SkeletonData& data, const Track& track) {
    if (IsPoseProperty(track.property)) return BoneIndex(data, track.targetName);
    // Relies on the order of the enumerators: those strictly between Colour and Show are refused
    // for a slot.
    if (track.property > Property::Colour && track.property < Property::Show) {
        throw AssetError("a slot has no property " + EnumName(track.property));
    }
    const auto index = IndexOf(data.slots, track.targetName, &SkeletonData::Slot::name);
    if (!index) throw AssetError("there is no slot \"" + track.targetName + "\"");
    return *index;
}

void AddBone(SkeletonData& data, const std::string& name, const KeyedRecord& fields) {
    RejectUnknownFields(fields, {"parent", "at", "rotation", "scale"});
    SkeletonData::Bone bone{.name = name, .placement = Placement::Read(fields)};
    // Looked up before this bone joins the list, so a parent can only be an earlier bone, and a
    // walk through the bones in order meets parents before their children.
    if (fields.Contains("parent")) bone.parent = BoneIndex(data, fields.Get<std::string>("parent"));
    data.bones.push_back(std::move(bone));
}

void AddSlot(SkeletonData& data, const std::string& name, const KeyedRecord& fields) {
    RejectUnknownFields(fields, {"bone", "at", "rotation", "scale", "colour", "show"});
    const auto [position, rotation, scale] = Placement::Read(fields);
    // The slot's own name stands in for a missing "bone" or "show": a slot "head" with neither
    // sits on the bone "head", which must exist, and shows the picture "head".
    data.slots.push_back({.name = name,
                          .bone = BoneIndex(data, fields.Get("bone", name)),
                          .onBone = Affine::From(position, rotation, scale),
                          .colour = ReadColour(fields),
                          .picture = Intern(data.pictureNames, fields.Get("show", name))});
}

void AddPictures(SkeletonData& data, SkeletonData::Pictures& pictures, const KeyedRecord& fields) {
    for (const auto& [name, sprite] : fields) {
        const size_t index = Intern(data.pictureNames, name);
        // The name may be new to the list, so the table must grow to the list's length before it
        // is indexed. Tables filled earlier stay shorter.
        pictures.resize(data.pictureNames.size());
        pictures[index] = AssetLibrary::Get().LoadSprite(sprite.As<std::string>());
    }
}

void AddSkin(SkeletonData& data, const std::string& name, const KeyedRecord& fields) {
    AddPictures(data, data.skins.emplace_back(name).pictures, fields);
}

void AddAnimation(SkeletonData& data, const std::string& name, const KeyedRecord& fields) {
    RejectUnknownFields(fields, {"length"}, Tracks::Allowed);
    // A picture's name is stored as its index, turned into a float to serve as a key's value.
    Clip clip = Clip::Read(fields, [&](const std::string& picture) {
        return KeyValue(static_cast<float>(Intern(data.pictureNames, picture)));
    });
    for (Track& track : clip.tracks) track.target = TargetIndex(data, track);
    // An animation inherited from the base gives way to one of the same name, whereas bones and
    // slots are only ever appended.
    std::erase_if(data.animations, [&](const auto& inherited) { return inherited.name == name; });
    data.animations.push_back({name, std::move(clip)});
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Read(const KeyedRecord& record) {
    RejectUnknownFields(record, {"base", "mix", "bones", "slots", "shared", "skins", "animations"});
    const auto data = std::make_shared<SkeletonData>();
    // Copying leaves the base and its other users untouched by the additions below. As it comes
    // first and new entries go behind it, the bone, slot and picture indices inside the copied
    // clips stay right.
    if (record.Contains("base")) *data = *AssetLibrary::Get().LoadSkeleton(record.Get<std::string>("base"));
    data->mix = record.Get("mix", data->mix);

    const auto addEach = [&](std::string_view section, auto add) {
        for (const auto& [name, fields] : record.RecordAt(section)) {
            ReadingAt(name, [&] { add(*data, name, fields.AsRecord()); });
        }
    };
    addEach("bones", AddBone);
    addEach("slots", AddSlot);
    AddPictures(*data, data->shared, record.RecordAt("shared"));
    addEach("skins", AddSkin);
    addEach("animations", AddAnimation);
    return data;
}
