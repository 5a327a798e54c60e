/*
 * Draws a skeleton in the world: the late step advances it once a frame, and drawing turns its
 * present pose into a mesh, scaled from art pixels to world units.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/assets/assets.h"
#include "engine/draw/draw_list.h"

SkeletonAnimation::SkeletonAnimation(std::string_view name, int sortingOrder)
    : SkeletonAnimation(Assets::FindSkeleton(name), sortingOrder) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, int sortingOrder)
    : skeleton(std::move(data)) {
    SetSortingOrder(sortingOrder);
}

void SkeletonAnimation::Draw(DrawList& list) {
    const Colour tint = skeleton.GetColour();
    skeleton.BuildMesh(mesh);
    // The mesh carries no tint, so the skeleton's colour goes in here, its alpha multiplied by the
    // object's.
    list.Add(mesh, Object().LocalToWorld() * Affine::From({}, 0, Vec2(1 / PIXELS_PER_UNIT)),
             tint.WithAlpha(tint.a * Object().WorldAlpha()));
}

void SkeletonAnimation::LateStep() {
    skeleton.Advance(1 / PIXELS_PER_UNIT);
}
