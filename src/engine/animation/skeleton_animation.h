#pragma once

#include "engine/animation/skeleton.h"
#include "engine/draw/drawable.h"
#include "engine/draw/mesh.h"

/// Shows a skeleton in the world, with its origin on the object, and plays it on the game's time.
class SkeletonAnimation : public Drawable {
public:
    explicit SkeletonAnimation(std::string_view name, int sortingOrder = 0);
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, int sortingOrder = 0);

    Skeleton& GetSkeleton() { return skeleton; }

    void Draw(DrawList& list) override;
    void LateStep() override;

private:
    Skeleton skeleton;
    Mesh mesh;
};
