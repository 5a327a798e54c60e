#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Text;

namespace Corvane::inline Texts {

/// Bends a line of text along a curve, turning each character to follow it.
class CurvedText : public Component {
public:
    /// An arch.
    static inline const AnimationCurve DEFAULT_CURVE{{0, 0}, {0.5f, 1, Easing::Out}, {1, 0, Easing::In}};

    /// The curve gives the height of the baseline across the text's width, both from 0 to 1. A height of 1 is ten
    /// pixels times `curveScalar`.
    explicit CurvedText(Ref<Text> targetText, float curveScalar = 1, AnimationCurve curve = DEFAULT_CURVE);

    void SetCurveScalar(float scalar);
    /// Asks for the curve to be applied again. A change of the text or its rectangle does so by itself.
    void UpdateCurve() { curvedLayout.reset(); }

    /// The placement of the character whose baseline has its middle at `foot`, in a text with these bounds.
    Affine PoseAt(Vec2 foot, const Rect& bounds) const;

    void LateStep() override;

private:
    Ref<Text> targetText;
    float curveScalar;
    AnimationCurve curve;
    /// The version of the text's layout that has the curve.
    std::optional<int> curvedLayout;
};

} // namespace Corvane::inline Texts
