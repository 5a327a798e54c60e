#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

/// Shows a skeleton on a canvas, with its origin on the rectangle's pivot whatever the rectangle's size. It lets the
/// pointer through, and plays on while the game's time stands still.
class SkeletonGraphic : public Graphic {
public:
    explicit SkeletonGraphic(std::string_view name);
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data);

    Skeleton& GetSkeleton() { return skeleton; }

    void Draw(DrawList& list, Colour tint) override;
    void LateStep() override { skeleton.Advance(1); }

private:
    Skeleton skeleton;
    Mesh mesh;
};
