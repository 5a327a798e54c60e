/*
 * Implements the reading and writing ends of the tweens: Value fetches the present state of the
 * target and SetValue applies a new one. Targets are looked up on the object at every call instead
 * of being stored, so one that is added or removed later is noticed. The colour tweens share
 * ColourOf and Tint, which cope with a missing target.
 */
#include "framework/animation/tweens.h"

#include "engine/animation/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Corvane::inline Animation {

namespace {

// A template because targets come both as Ref and, from Skeleton::On, as a plain pointer. Without
// a target the result is a default Colour.
template <class Target>
Colour ColourOf(const Target& target) {
    return target ? target->GetColour() : Colour();
}

template <class Target>
void Tint(const Target& target, Colour colour) {
    if (target) target->SetColour(colour);
}

} // namespace

Vec2 TweenPosition::Value() const {
    // Must pick the same space as SetValue, or a value read here would be written back as a
    // different place.
    return useWorldMode ? Object().Position() : Object().LocalPosition();
}

void TweenPosition::SetValue(Vec2 position) {
    useWorldMode ? Object().SetPosition(position) : Object().SetLocalPosition(position);
}

Vec2 TweenSizeDelta::Value() const {
    // Of adds a rectangle where there is none, so even reading can change the object.
    return RectTransform::Of(Object()).SizeDelta();
}

void TweenSizeDelta::SetValue(Vec2 sizeDelta) {
    RectTransform::Of(Object()).SetSizeDelta(sizeDelta);
}

float TweenCanvasGroupAlpha::Value() const {
    const auto group = Object().GetComponent<CanvasGroup>();
    // Without a group, nothing fades the object, so it counts as fully opaque.
    return group ? group->Alpha() : 1;
}

void TweenCanvasGroupAlpha::SetValue(float alpha) {
    if (const auto group = Object().GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

Colour TweenSpriteColour::Value() const {
    return ColourOf(Object().GetComponent<SpriteRenderer>());
}

void TweenSpriteColour::SetValue(Colour colour) {
    Tint(Object().GetComponent<SpriteRenderer>(), colour);
}

Colour TweenGraphicColour::Value() const {
    return ColourOf(Object().GetComponent<Graphic>());
}

void TweenGraphicColour::SetValue(Colour colour) {
    Tint(Object().GetComponent<Graphic>(), colour);
}

Colour TweenSkeletonAnimationColour::Value() const {
    return ColourOf(Skeleton::On(Object()));
}

void TweenSkeletonAnimationColour::SetValue(Colour colour) {
    Tint(Skeleton::On(Object()), colour);
}

void TweenSpriteRendererColour::SetValue(Colour colour) {
    // Stored because the renderers may differ in colour, which leaves no single one to read back;
    // Value returns this even when the list is empty.
    currentColour = colour;
    for (const auto& renderer : colourizedSpriteRenderers) Tint(renderer, colour);
}

} // namespace Corvane::inline Animation
