/*
 * Draws a skeleton on a canvas, where one art pixel is one unit, so its mesh needs no scaling
 * beyond the object's own.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/assets/assets.h"
#include "engine/draw/draw_list.h"

SkeletonGraphic::SkeletonGraphic(std::string_view name) : SkeletonGraphic(Assets::FindSkeleton(name)) {}

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data) : skeleton(std::move(data)) {
    skeleton.SetUnscaled(true);
    SetRaycastTarget(false);
}

void SkeletonGraphic::Draw(DrawList& list, Colour tint) {
    skeleton.BuildMesh(mesh);
    // The mesh comes untinted, so the skeleton's colour is multiplied in here with the graphic's
    // and the given tint.
    list.Add(mesh, Object().LocalToWorld(), tint * GetColour() * skeleton.GetColour());
}
