#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "framework/animation/ui_tweener.h"

class SpriteRenderer;

// The kinds of tween. Each drives something on its own object, and writes nothing when that is not there.

namespace Corvane::inline Animation {

using TweenColour = ValueTween<Colour>;
using TweenFloat = ValueTween<float>;
using TweenVector = ValueTween<Vec2>;

/// Moves its object.
class TweenPosition : public TweenVector {
public:
    using TweenVector::TweenVector;

    Vec2 Value() const override;
    void SetValue(Vec2 position) override;

    /// Whether the start and the end are world positions instead of local ones.
    bool useWorldMode = false;
};

/// Turns its object, in degrees.
class TweenRotation : public TweenFloat {
public:
    using TweenFloat::TweenFloat;

    float Value() const override { return Object().LocalRotation(); }
    void SetValue(float degrees) override { Object().SetLocalRotation(degrees); }
};

/// Scales its object.
class TweenScale : public TweenVector {
public:
    using TweenVector::TweenVector;

    Vec2 Value() const override { return Object().LocalScale(); }
    void SetValue(Vec2 scale) override { Object().SetLocalScale(scale); }
};

/// Resizes a UI rect.
class TweenSizeDelta : public TweenVector {
public:
    using TweenVector::TweenVector;

    Vec2 Value() const override;
    void SetValue(Vec2 sizeDelta) override;
};

/// Fades a canvas group.
class TweenCanvasGroupAlpha : public TweenFloat {
public:
    using TweenFloat::TweenFloat;

    float Value() const override;
    void SetValue(float alpha) override;
};

/// Tints a sprite renderer.
class TweenSpriteColour : public TweenColour {
public:
    using TweenColour::TweenColour;

    Colour Value() const override;
    void SetValue(Colour colour) override;
};

/// Tints a UI graphic.
class TweenGraphicColour : public TweenColour {
public:
    using TweenColour::TweenColour;

    Colour Value() const override;
    void SetValue(Colour colour) override;
};

/// Tints a skeleton.
class TweenSkeletonAnimationColour : public TweenColour {
public:
    using TweenColour::TweenColour;

    Colour Value() const override;
    void SetValue(Colour colour) override;
};

/// Tints a list of sprite renderers alike, wherever they are.
class TweenSpriteRendererColour : public TweenColour {
public:
    using TweenColour::TweenColour;

    Colour Value() const override { return currentColour; }
    void SetValue(Colour colour) override;

    std::vector<Ref<SpriteRenderer>> colourizedSpriteRenderers;

private:
    Colour currentColour;
};

} // namespace Corvane::inline Animation
