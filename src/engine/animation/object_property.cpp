/*
 * Lets an animator drive one property of one object and put it back afterwards. `Hold` finds the
 * object and notes its resting value, `Show` writes new values, and `Release` writes the resting
 * one and lets go. `Show` needs a `Hold` that succeeded, because `Write` uses the object
 * unchecked. The helpers above the class's methods choose which component to read or change.
 */
#include "engine/animation/object_property.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"

namespace {

/// On a canvas an object's position is in pixels, and elsewhere in world units.
float UnitsPerPixel(const SceneObject& object) {
    // The search starts at the parent, so the object's own `RectTransform` does not put it on a
    // canvas.
    const SceneObject* parent = object.Parent();
    return parent && parent->GetComponentInParent<RectTransform>() ? 1 : 1 / PIXELS_PER_UNIT;
}

Colour ColourOf(const SceneObject& object) {
    if (const auto graphic = object.GetComponent<Graphic>()) return graphic->GetColour();
    if (const auto renderer = object.GetComponent<SpriteRenderer>()) return renderer->GetColour();
    const Skeleton* skeleton = Skeleton::On(object);
    return skeleton ? skeleton->GetColour() : Colour::White();
}

// Asks for components in the same order as `ColourOf`, so that the colour goes back to where it
// was read.
void SetColourOf(const SceneObject& object, Colour colour) {
    if (const auto graphic = object.GetComponent<Graphic>()) return graphic->SetColour(colour);
    if (const auto renderer = object.GetComponent<SpriteRenderer>()) return renderer->SetColour(colour);
    if (Skeleton* skeleton = Skeleton::On(object)) skeleton->SetColour(colour);
}

SpritePtr SpriteOf(const SceneObject& object) {
    if (const auto image = object.GetComponent<Image>()) return image->GetSprite();
    const auto renderer = object.GetComponent<SpriteRenderer>();
    return renderer ? renderer->GetSprite() : nullptr;
}

void SetSpriteOf(const SceneObject& object, const SpritePtr& sprite) {
    if (const auto image = object.GetComponent<Image>()) return image->SetSprite(sprite);
    if (const auto renderer = object.GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

void SetEmitting(const SceneObject& object, bool emit) {
    const auto particles = object.GetComponent<ParticleSystem>();
    if (particles) emit ? particles->Play() : particles->Stop();
}

} // namespace

// Until the object is held, both values are the neutral one. `shown` copies `rest`, which must
// therefore be declared before it.
ObjectProperty::ObjectProperty(const AnimatorData::Channel& channel, const std::vector<SpritePtr>& sprites)
    : channel(channel), sprites(sprites), rest(NeutralValue(channel.property)), shown(rest) {}

bool ObjectProperty::Hold(SceneObject& root) {
    // Reading again while held would take an animated value for the resting one.
    if (object) return true;
    object = root.Find(channel.path);
    if (!object) return false;
    // Only `Position`, `X` and `Y` are lengths, and they are the first three in the enum.
    // Rotations and scales keep the factor 1.
    unitsPerPixel = channel.property <= Property::Y ? UnitsPerPixel(*object) : 1;
    shown = rest = Read();
    // A sprite at rest need not be in the animator's table, so it is kept itself, and the number
    // in `rest` is no index.
    if (channel.property == Property::Sprite) restSprite = SpriteOf(*object);
    return true;
}

void ObjectProperty::Show(KeyValue value) {
    // Playing particles again would let out another burst.
    const bool changed = std::exchange(shown, value) != value;
    if (channel.property == Property::Emit && !changed) return;
    // A sprite track's value is an index into `sprites`, as the animator's data was read.
    Write(value, channel.property == Property::Sprite ? sprites[static_cast<size_t>(value.x)] : nullptr);
}

// Writes before it lets go of the object, since `Write` needs it. Particles rest at 0, so
// releasing them stops them.
void ObjectProperty::Release() {
    if (!object) return;
    shown = rest;
    Write(rest, std::exchange(restSprite, nullptr));
    object = nullptr;
}

// Pose properties rest at their neutral value rather than at what the pose holds now.
KeyValue ObjectProperty::Read() const {
    switch (channel.property) {
        case Property::Alpha: return KeyValue(object->LocalAlpha());
        case Property::Colour: return ToKeyValue(ColourOf(*object));
        case Property::Active: return KeyValue(object->IsActiveSelf() ? 1 : 0);
        case Property::Emit: return KeyValue(0);
        case Property::Fill: {
            const auto image = object->GetComponent<Image>();
            return KeyValue(image ? image->FillAmount() : 1);
        }
        default: return NeutralValue(channel.property);
    }
}

void ObjectProperty::Write(KeyValue value, const SpritePtr& sprite) const {
    switch (channel.property) {
        // Easings such as `Back` overshoot, so the value can leave the range from 0 to 1.
        case Property::Alpha: return object->SetLocalAlpha(Clamp01(value.x));
        case Property::Colour: return SetColourOf(*object, ToColour(value));
        case Property::Sprite: return SetSpriteOf(*object, sprite);
        case Property::Active: return object->SetActive(value.x != 0);
        case Property::Emit: return SetEmitting(*object, value.x != 0);
        case Property::Fill:
            if (const auto image = object->GetComponent<Image>()) image->SetFillAmount(value.x);
            return;
        default: {
            // Changes one property of the current pose and keeps the others, so several channels
            // can move the same object.
            Pose pose = object->GetPose();
            SetPoseProperty(pose, channel.property, value * unitsPerPixel);
            object->SetPose(pose);
        }
    }
}
