#pragma once

#include <limits>

#include "engine/ui/layout/layout.h"

enum class Fit { Width, Height, Both };

/// Sizes an object's rectangle to its content: the children of its layout group or, without one, its graphic.
class ContentSizeFitter : public LayoutController {
public:
    explicit ContentSizeFitter(Fit fit) : fit(fit) {}

    bool FitsWidth() const { return IsEnabled() && fit != Fit::Height; }
    void SetFit(Fit newFit);
    /// The fitted size stays between these.
    void SetLimits(Vec2 newSmallest, Vec2 newLargest = Vec2(std::numeric_limits<float>::max()));

    /// On an axis that is not fitted, the size it has.
    float FittedWidth() const;
    float FittedHeight(float width) const;

    void FitSelf() override;

private:
    Fit fit;
    Vec2 smallest{0};
    Vec2 largest{std::numeric_limits<float>::max()};
};
