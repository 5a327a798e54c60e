/*
 * Plays a skeleton's animations and turns the result into a mesh. Each track is a queue whose
 * front entry plays, and `Advance` moves these on in time. `UpdatePose` works out bones and slots
 * afresh from the front entries, blends the bones with the pose kept in `mixFrom`, and places
 * them. Whatever changes a front entry calls `BeginMix` first, while the old one can still be
 * posed.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/name_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

constexpr int MOST_TRACKS = 16;

// Null for an index beyond the list, which lets `BuildMesh` fall back on the shared pictures.
const Sprite* PictureOf(const SkeletonData::Pictures& pictures, size_t index) {
    return index < pictures.size() ? pictures[index].get() : nullptr;
}

Pose Mix(const Pose& from, const Pose& to, float factor) {
    return {.offset = Lerp(from.offset, to.offset, factor),
            .rotation = Lerp(from.rotation, to.rotation, factor),
            .scale = Lerp(from.scale, to.scale, factor)};
}

} // namespace

// Without a figure it gets empty data, so the other methods need not test `data` for null.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> figure)
    : data(figure ? std::move(figure) : std::make_shared<SkeletonData>()) {}

Skeleton* Skeleton::On(const SceneObject& object) {
    if (const auto inWorld = object.GetComponent<SkeletonAnimation>()) return &inWorld->GetSkeleton();
    if (const auto onCanvas = object.GetComponent<SkeletonGraphic>()) return &onCanvas->GetSkeleton();
    return nullptr;
}

std::vector<std::string> Skeleton::SkinNames() const {
    std::vector<std::string> names;
    for (const SkeletonData::Skin& each : data->skins) names.push_back(each.name);
    return names;
}

void Skeleton::SetSkin(std::string_view name) {
    const auto index = IndexOf(data->skins, name, &SkeletonData::Skin::name);
    if (!index) return Log::Error("The skeleton has no skin \"{0}\".", name);
    skin = *index;
}

float Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    // Looked up before anything changes, so an unknown name leaves the track playing as it was.
    const auto entry = FindAnimation(track, name, loop);
    if (!entry) return 0;
    BeginMix();
    tracks.resize(std::max<size_t>(tracks.size(), track + 1));
    // Replaces the whole queue, including entries that were waiting.
    tracks[track] = {*entry};
    return entry->clip->length;
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop) {
    if (!Current(track)) {
        SetAnimation(track, name, loop);
    } else if (const auto entry = FindAnimation(track, name, loop)) {
        tracks[track].push_back(*entry);
    }
}

void Skeleton::ClearTrack(int track) {
    if (!Current(track)) return;
    BeginMix();
    tracks[track].clear();
}

// Null for a track that is empty or out of range. The pointer holds only until the queue changes.
Skeleton::TrackEntry* Skeleton::Current(int track) {
    return track >= 0 && track < std::ssize(tracks) && !tracks[track].empty() ? &tracks[track].front() : nullptr;
}

std::optional<Skeleton::TrackEntry> Skeleton::FindAnimation(int track, std::string_view name, bool loop) const {
    const auto index = IndexOf(data->animations, name, &SkeletonData::Animation::name);
    if (!index || track < 0 || track >= MOST_TRACKS) {
        Log::Error("The skeleton cannot play \"{0}\" on track {1}.", name, track);
        return std::nullopt;
    }
    const SkeletonData::Animation& animation = data->animations[*index];
    return TrackEntry{animation.name, &animation.clip, loop};
}

void Skeleton::AddFollower(std::string_view bone, Ref<SceneObject> follower) {
    const auto index = IndexOf(data->bones, bone, &SkeletonData::Bone::name);
    if (!index) return Log::Error("The skeleton has no bone \"{0}\".", bone);
    followers.push_back({*index, std::move(follower)});
}

void Skeleton::Advance(float unitsPerPixel) {
    const float seconds = unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    hasAdvanced = true;
    // Comes before the queues, so that a mix which one of them starts now keeps its full time.
    mixTimeLeft = std::max(0.0f, mixTimeLeft - seconds);
    for (Queue& queue : tracks) AdvanceQueue(queue, seconds);

    // Only followers need the pose this early, as `BuildMesh` works it out again.
    if (followers.empty()) return;
    UpdatePose();
    for (const auto& [bone, object] : followers) {
        if (object) object->SetLocalPosition(bones[bone].origin * unitsPerPixel);
    }
}

// The last entry runs on without end, and its clip holds or loops. With another waiting, a looping
// entry gives way at the end of its round. At most one entry is passed in a call.
void Skeleton::AdvanceQueue(Queue& queue, float seconds) {
    if (queue.empty()) return;
    TrackEntry& entry = queue.front();
    const float timeLeft = entry.clip->length - entry.clip->TimeAfter(entry.trackTime, entry.loop);
    if (queue.size() == 1 || seconds < timeLeft) {
        entry.trackTime += seconds;
        return;
    }
    BeginMix();
    queue.erase(queue.begin());
    // The time left over goes to the next entry: at 0.9 of a clip of length 1, a step of 0.25
    // starts the next at 0.15.
    queue.front().trackTime = seconds - timeLeft;
}

void Skeleton::BeginMix() {
    // A figure that nobody has seen yet has no pose to ease out of.
    if (!hasAdvanced) return;
    // The pose includes any mix still running, so a change in the middle of one goes on from the
    // blended pose without a jump.
    UpdatePose();
    mixFrom = poses;
    mixTimeLeft = data->mix;
}

// Rebuilds the slots in the order of the data, because `Apply` finds them by index and `BuildMesh`
// leaves them sorted by drawing order.
void Skeleton::UpdatePose() {
    poses.assign(data->bones.size(), {});
    slots.clear();
    for (const SkeletonData::Slot& slot : data->slots) {
        slots.push_back({slots.size(), slot.picture, slot.colour, 1, static_cast<float>(slots.size())});
    }
    // Where two tracks key the same property, the higher track wins, as its value replaces the
    // other.
    for (const Queue& queue : tracks) {
        if (!queue.empty()) Apply(queue.front());
    }
    if (mixTimeLeft > 0) {
        // With a mix of 0.2 seconds and 0.05 left, 0.75 of it has passed, which `Smooth` turns
        // into about 0.84 of the new pose. A mix of zero never gets here, so nothing is divided by
        // it. Slots are not blended.
        const float factor = Ease(Easing::Smooth, 1 - mixTimeLeft / data->mix);
        for (size_t i = 0; i < poses.size(); ++i) poses[i] = Mix(mixFrom[i], poses[i], factor);
    }
    PlaceBones();
}

void Skeleton::Apply(const TrackEntry& entry) {
    const float time = entry.clip->TimeAfter(entry.trackTime, entry.loop);
    for (const Track& track : entry.clip->tracks) {
        const KeyValue value = track.keys.At(time);
        switch (track.property) {
            case Property::Alpha: slots[track.target].alpha = Clamp01(value.x); break;
            case Property::Colour: slots[track.target].colour = ToColour(value); break;
            case Property::Show: slots[track.target].picture = static_cast<size_t>(value.x); break;
            // The value is an offset from the slot's own place: slot 2 with 1.5 gets 3.5 and lands
            // between slots 3 and 4.
            case Property::Order: slots[track.target].order = static_cast<float>(track.target) + value.x; break;
            default: SetPoseProperty(poses[track.target], track.property, value);
        }
    }
}

// A parent must come before its children in the data, since its placement from this pass is used
// for theirs.
void Skeleton::PlaceBones() {
    bones.resize(poses.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::Bone& bone = data->bones[i];
        const Affine local = poses[i].OnTopOf(bone.placement.position, bone.placement.rotation, bone.placement.scale);
        bones[i] = bone.parent ? bones[*bone.parent] * local : local;
    }
}

void Skeleton::BuildMesh(Mesh& mesh) {
    UpdatePose();
    // Slots of equal order keep their order in the data: slot 2 moved by 1 ties with slot 3 and
    // still comes before it.
    std::ranges::sort(slots, {}, [](const SlotState& state) { return std::pair(state.order, state.slot); });
    mesh.Clear();
    for (const SlotState& state : slots) {
        // The skin's own picture comes first, then the shared one. A slot with neither adds
        // nothing to the mesh.
        const Sprite* sprite = data->skins.empty() ? nullptr : PictureOf(data->skins[skin].pictures, state.picture);
        if (!sprite) sprite = PictureOf(data->shared, state.picture);
        if (!sprite) continue;

        const SkeletonData::Slot& slot = data->slots[state.slot];
        const Affine placement = bones[slot.bone] * slot.onBone;
        mesh.AddSprite(*sprite, sprite->PixelBounds(), state.colour.WithAlpha(state.colour.a * state.alpha));
        // Moves the corners of the quad just added from the sprite's own bounds to the slot's
        // place on its bone.
        for (Vertex& corner : mesh.quads.back().corners) corner.position = placement.Apply(corner.position);
    }
}
