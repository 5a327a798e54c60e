/*
 * Reads a prefab's record into a tree of PrefabNode, loading the sprites, skeletons, animators and
 * nested prefabs that it names through AssetLibrary on the way. Read starts from a default node or
 * from a copy of another prefab's root, lays the given fields over it, and calls itself through
 * ReadChild for each child. The names that refer into a skeleton are checked last, when the node
 * and its children are complete.
 */
#include "engine/assets/prefab_node.h"

#include "engine/animation/animator_data.h"
#include "engine/animation/name_table.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/prefab.h"

namespace {

void ReadRange(const KeyedRecord& fields, std::string_view field, ParticleSettings::Range& range) {
    // The present ends are the fallback for an absent field. A field of [0.5, 2] gives a minimum
    // of 0.5 and a maximum of 2.
    const Vec2 ends = ReadVector(fields, field, {range.min, range.max});
    range = {ends.x, ends.y};
}

ParticleSettings ReadParticles(const KeyedRecord& fields) {
    // A new setting has to be added to this list as well as read below.
    RejectUnknownFields(
        fields, {"sprites",      "colours",      "blend",    "burst",     "rate",   "duration", "looping", "area",
                 "playOnEnable", "unscaledTime", "lifetime", "direction", "speed",  "gravity",  "drag",    "size",
                 "endScale",     "rotation",     "spin",     "tumble",    "fadeIn", "fadeOut"});
    ParticleSettings settings;
    for (const JsonValue& sprite : fields.ListAt("sprites")) {
        settings.sprites.push_back(AssetLibrary::Get().LoadSprite(sprite.As<std::string>()));
    }
    for (const JsonValue& colour : fields.ListAt("colours")) {
        settings.colours.push_back(ReadColour(colour.As<std::string>()));
    }
    // Offers the present value as the default, so the defaults stay in ParticleSettings alone, and
    // the member's type decides what type is read.
    const auto read = [&](std::string_view field, auto& value) { value = fields.Get(field, value); };
    read("blend", settings.blend);
    read("burst", settings.burst);
    read("rate", settings.rate);
    read("duration", settings.duration);
    read("looping", settings.looping);
    read("playOnEnable", settings.playOnEnable);
    read("unscaledTime", settings.unscaledTime);
    read("gravity", settings.gravity);
    read("drag", settings.drag);
    read("endScale", settings.endScale);
    read("fadeIn", settings.fadeIn);
    read("fadeOut", settings.fadeOut);
    settings.area = ReadVector(fields, "area");
    ReadRange(fields, "lifetime", settings.lifetime);
    ReadRange(fields, "direction", settings.direction);
    ReadRange(fields, "speed", settings.speed);
    ReadRange(fields, "size", settings.size);
    ReadRange(fields, "rotation", settings.rotation);
    ReadRange(fields, "spin", settings.spin);
    ReadRange(fields, "tumble", settings.tumble);
    return settings;
}

Rect ReadCollider(std::vector<float> numbers) {
    if (numbers.size() != 2 && numbers.size() != 4) throw AssetError("a collider is [w, h] or [w, h, x, y]");
    // Two numbers gain a zero centre: [20, 10] becomes [20, 10, 0, 0], a box of 20 by 10 around
    // the object's origin. With [20, 10, 5, 0] the same box is centred on (5, 0).
    numbers.resize(4);
    return Rect::FromCentre({numbers[2], numbers[3]}, {numbers[0], numbers[1]});
}

template <class Item>
void RequireNamed(const std::vector<Item>& items, const std::string& name, const std::string& kind) {
    // An empty name means that none was given, and passes.
    if (name.empty() || IndexOf(items, name, &Item::name)) return;
    throw AssetError("the skeleton has no " + kind + " \"" + name + "\"");
}

} // namespace

PrefabNode PrefabNode::Read(const KeyedRecord& fields) {
    RejectUnknownFields(fields, {"prefab", "at",       "rotation",  "scale",    "active", "ui",       "order",
                                 "follow", "sprite",   "colour",    "size",     "tiled",  "skeleton", "skin",
                                 "play",   "animator", "particles", "collider", "data",   "children"});
    PrefabNode node;
    // This must come before the other fields are read, as it replaces the whole node. A record
    // that gives only "prefab" and "at" moves the copy and keeps the other prefab's scale, looks
    // and children. Being a copy, it leaves the shared prefab unchanged.
    if (fields.Contains("prefab")) node = *AssetLibrary::Get().LoadPrefab(fields.Get<std::string>("prefab"))->rootNode;
    node.placement = {ReadVector(fields, "at", node.placement.position),
                      fields.Get("rotation", node.placement.rotation),
                      ReadVector(fields, "scale", node.placement.scale)};
    node.active = fields.Get("active", node.active);
    node.ui = fields.Get("ui", node.ui);
    node.follow = fields.Get("follow", node.follow);
    // An absent order must stay unset rather than become 0, because BuildNode then passes the
    // parent's order down.
    if (fields.Contains("order")) node.order = fields.Get<int>("order");
    if (fields.Contains("collider")) node.collider = ReadCollider(fields.Get<std::vector<float>>("collider"));
    // Replaces the data of a reused prefab as a whole; the two records are not merged.
    if (fields.Contains("data")) node.data = fields.RecordAt("data");
    node.ReadPicture(fields);
    node.ReadAnimation(fields);
    // These are added after the children that came with a reused prefab. Nothing is matched by
    // name, so a repeated name makes a second child and does not alter the first.
    for (const auto& [childName, child] : fields.RecordAt("children")) {
        ReadingAt(childName, [&] { node.ReadChild(childName, child.AsRecord()); });
    }
    node.CheckSkeletonNames();
    return node;
}

void PrefabNode::ReadPicture(const KeyedRecord& fields) {
    if (fields.Contains("sprite")) sprite = AssetLibrary::Get().LoadSprite(fields.Get<std::string>("sprite"));
    if (fields.Contains("colour")) colour = ReadColour(fields);
    if (fields.Contains("size")) size = ReadVector(fields, "size");
    tiled = fields.Get("tiled", tiled);
}

void PrefabNode::ReadAnimation(const KeyedRecord& fields) {
    AssetLibrary& library = AssetLibrary::Get();
    // Text is the name of a skeleton in the library, while a record describes one in place. The
    // animator below works the same way.
    if (const JsonValue* given = fields.Find("skeleton")) {
        skeleton =
            given->IsText() ? library.LoadSkeleton(given->As<std::string>()) : SkeletonData::Read(given->AsRecord());
    }
    if (const JsonValue* given = fields.Find("animator")) {
        animator =
            given->IsText() ? library.LoadAnimator(given->As<std::string>()) : AnimatorData::Read(given->AsRecord());
    }
    if (fields.Contains("particles")) particles = ReadParticles(fields.RecordAt("particles"));
    skin = fields.Get("skin", skin);
    play = fields.Get("play", play);
}

void PrefabNode::ReadChild(const std::string& childName, const KeyedRecord& fields) {
    PrefabNode child = Read(fields);
    child.name = childName;
    // Relies on Read having called ReadAnimation before it goes through the children; otherwise
    // the skeleton would not be set yet.
    if (!child.follow.empty() && !skeleton) throw AssetError("its parent has no skeleton to follow");
    children.push_back(std::move(child));
}

void PrefabNode::CheckSkeletonNames() const {
    // Without a skeleton, skin and play go unchecked, and BuildNode makes no use of them.
    if (!skeleton) return;
    RequireNamed(skeleton->skins, skin, "skin");
    // The check sees the merged node. If a reused prefab plays "idle" and the record swaps in a
    // skeleton without that animation, this throws, although the record never mentions "idle".
    RequireNamed(skeleton->animations, play, "animation");
    for (const PrefabNode& child : children) RequireNamed(skeleton->bones, child.follow, "bone");
    if (!animator) return;
    for (const AnimatorData::Layer& layer : animator->layers) {
        for (const auto& state : layer.states) RequireNamed(skeleton->animations, state.skeletonAnimation, "animation");
    }
}
