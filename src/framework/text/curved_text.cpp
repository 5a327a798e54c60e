/*
 * Bends a text by giving each character a pose of its own, worked out from the curve's height and
 * slope at that point. LateStep does so only when the layout's version differs from the one last
 * curved, or when that version was reset.
 */
#include "framework/text/curved_text.h"

#include <cmath>
#include <numbers>

#include "engine/text/text.h"

namespace Corvane::inline Texts {

namespace {

constexpr float SCALAR_SCALAR = 10;
/// The step along the curve over which its slope is taken.
constexpr float BUFFER_VALUE = 0.0001f;

} // namespace

CurvedText::CurvedText(Ref<Text> targetText, float curveScalar, AnimationCurve curve)
    : targetText(std::move(targetText)), curveScalar(curveScalar), curve(std::move(curve)) {}

void CurvedText::SetCurveScalar(float scalar) {
    curveScalar = scalar;
    UpdateCurve();
}

Affine CurvedText::PoseAt(Vec2 foot, const Rect& bounds) const {
    const auto heightAt = [this](float along) { return curve.Evaluate(along) * curveScalar * SCALAR_SCALAR; };
    // Runs from 0 at the left edge to 1 at the right, so the bounds must have a width.
    const float along = (foot.x - bounds.min.x) / bounds.Width();
    const float height = heightAt(along);
    // The slope is rise over run in pixels: at a width of 200 the step is 0.02, and a rise of 0.02
    // gives 45 degrees.
    const float radians = std::atan2(heightAt(along + BUFFER_VALUE) - height, bounds.Width() * BUFFER_VALUE);
    return Affine::From(foot + Vec2(0, height), radians * 180 / std::numbers::pi_v<float>, Vec2(1)) *
           Affine{.origin = -foot};
}

void CurvedText::LateStep() {
    if (!targetText) return;
    const TextLayout& layout = targetText->GetLayout();
    if (curvedLayout == targetText->LayoutVersion() || layout.Bounds().IsEmpty()) return;

    std::vector<Affine> poses;
    for (const TextLayout::Character& character : layout.Characters()) {
        poses.push_back(PoseAt({character.quad.Centre().x, character.baseline}, layout.Bounds()));
    }
    targetText->SetCharacterPoses(std::move(poses));
    curvedLayout = targetText->LayoutVersion();
}

} // namespace Corvane::inline Texts
