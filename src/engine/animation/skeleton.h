#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/ref.h"
#include "engine/scene/pose.h"

struct Clip;
struct SkeletonData;
class Mesh;
class SceneObject;

/// One copy of a jointed figure: its skin, its tint, and the animations on its tracks, of which higher ones win.
/// `SkeletonAnimation` owns and shows one in the world, `SkeletonGraphic` on a canvas. A name that the figure lacks
/// logs an error and changes nothing. The pose is only worked out when something looks at it.
class Skeleton {
public:
    /// An animation on a track.
    struct TrackEntry {
        std::string_view name;
        const Clip* clip = nullptr;
        bool loop = false;
        /// Seconds since it began.
        double trackTime = 0;
    };

    /// Without data it is empty.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// The skeleton of either kind of component on that object, if there is one.
    static Skeleton* On(const SceneObject& object);

    std::vector<std::string> SkinNames() const;
    void SetSkin(std::string_view name);

    Colour GetColour() const { return colour; }
    void SetColour(Colour tint) { colour = tint; }

    /// Replaces what the track plays and has queued. Gives the animation's length.
    float SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it to follow when the one before it has ended, or finished its round.
    void AddAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    /// What the track plays now, if anything. Valid until the tracks next change.
    TrackEntry* Current(int track);

    /// Whether it runs on while the game's time stands still.
    void SetUnscaled(bool isUnscaled) { unscaled = isUnscaled; }
    /// Keeps a child of the skeleton's object where the bone is. The child stays upright.
    void AddFollower(std::string_view bone, Ref<SceneObject> follower);

    /// For the owning component, once a frame. `unitsPerPixel` is the scale of the space that it lives in.
    void Advance(float unitsPerPixel);
    /// The figure in its present pose, in art pixels and without its tint.
    void BuildMesh(Mesh& mesh);

private:
    struct SlotState {
        size_t slot;
        size_t picture;
        Colour colour;
        float alpha;
        float order;
    };

    struct Follower {
        size_t bone;
        Ref<SceneObject> object;
    };

    /// The first plays, and the others wait.
    using Queue = std::vector<TrackEntry>;

    std::optional<TrackEntry> FindAnimation(int track, std::string_view name, bool loop) const;
    void AdvanceQueue(Queue& queue, float seconds);
    void BeginMix();
    void UpdatePose();
    void Apply(const TrackEntry& entry);
    void PlaceBones();

    std::shared_ptr<const SkeletonData> data;
    size_t skin = 0;
    Colour colour;
    bool unscaled = false;
    std::vector<Queue> tracks;
    std::vector<Follower> followers;

    std::vector<Pose> poses;
    std::vector<Affine> bones;
    std::vector<SlotState> slots;
    /// After a change of animation, the pose eases out of this one.
    std::vector<Pose> mixFrom;
    float mixTimeLeft = 0;
    bool hasAdvanced = false;
};
