/*
 * Sets up the main camera and, before it, a background, rows of sprites, a griddle and a sign. The
 * sprites try out scale, rotation, mirroring, tint, alpha, blending and grouping, and the sign
 * adds sliced and tiled sprites with text in the world. A tap handled by the griddle's root plays
 * the particle system on its child.
 */
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sorting_group.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/json/json_value.h"
#include "engine/ui/canvas.h"
#include "showcase/griddle.h"
#include "showcase/showcase.h"
#include "showcase/widgets.h"

namespace showcase {
namespace {

/// Lets a burst of sparkles out when its collider is tapped.
class Sparkler : public Component, public TapHandler {
public:
    explicit Sparkler(Ref<ParticleSystem> sparkles) : sparkles(sparkles) {}
    void HandlePointerClick(const PointerEvent&) override { sparkles->Play(); }

private:
    Ref<ParticleSystem> sparkles;
};

// `position` is relative to `parent`; without one the sprite is created on its own.
Ref<SpriteRenderer> AddSprite(std::string_view name, Vec2 position, int order, Ref<SceneObject> parent = {}) {
    const auto object = SceneObject::Create("Sprite", parent);
    object->SetLocalPosition(position);
    return object->AddComponent<SpriteRenderer>(Assets::FindSprite(name), order);
}

void AddPlacements() {
    float x = -3.4f;
    for (const float scale : {1.6f, 1.0f, 0.7f, 0.5f, 0.35f, 0.25f, 0.15f}) {
        // Each waffle gets a slot 1.5 times its scale wide and stands in its middle, so sizes
        // differ but slots never overlap. The first, at 1.6, is centred on -3.4 + 1.2 = -2.2, and
        // the next slot starts at -1.0.
        AddSprite("atlas_diner_food/BerryWaffle", {x + scale * 0.75f, 4.3f}, 1)->Object().SetLocalScale(Vec2(scale));
        x += scale * 1.5f;
    }
    const auto dish = [](float x) { return AddSprite("atlas_diner_food/OrangeJuice", {x, 2.7f}, 1); };
    dish(-3)->Object().SetLocalRotation(25);
    // A negative x scale mirrors the sprite.
    dish(-1.8f)->Object().SetLocalScale({-1, 1});
    dish(-0.6f)->SetColour(Colour::Hex(0x6fbf4a));
    dish(0.6f)->Object().SetLocalAlpha(0.5f);
    dish(1.8f)->SetBlend(Blend::Additive);

    // The star has the highest order of all, but its group lies behind the glass.
    const auto group = SceneObject::Create("Group")->AddComponent<SortingGroup>(0);
    AddSprite("atlas_icons/Icon_Star", {3.2f, 2.7f}, 100, group->Object());
    dish(2.8f);
}

void AddSign() {
    const auto card = AddSprite("atlas_ui/Card_Gold", {0, -4.2f}, 1);
    card->SetSliced({6.4f, 1.6f});
    card->Object().SetLocalRotation(4);
    // As a child of the card it shares the tilt of 4 degrees. Its 5.8 by 1 leaves a margin of 0.3
    // all round inside the card's 6.4 by 1.6. Card, pattern and text take the orders 1, 2 and 3.
    AddSprite("atlas_ui/Pattern", {}, 2, card->Object())->SetTiled({5.8f, 1});
    const auto canvas = card->Object().AddChild("Sign")->AddComponent<Canvas>(CanvasMode::World, 3);
    AddText(canvas->Object(), "Tap the griddle <sprite name=\"Icon_ArrowUp\">", {560, 100},
            {.size = 52, .outlineWidth = 7});
}

void AddGriddle() {
    BuildObject("Griddle", {}, [](Ref<SceneObject> root) {
        Prefab("Griddle", Json::ParseRecord(GRIDDLE)).Build(*root);
        const ParticleSettings sparkles{.sprites = {Assets::FindSprite("atlas_effects/Sparkle")},
                                        .colours = {Colour::Hex(0xffb92e)},
                                        .blend = Blend::Additive,
                                        .burst = 24,
                                        .speed = {300, 700},
                                        .drag = 2,
                                        .size = {40, 80},
                                        .spin = {-180, 180}};
        // The particle system is created first, because the Sparkler keeps a reference to it. It
        // has a child object of its own, and its order of 20 is above the sign's 3.
        root->AddComponent<Sparkler>(root->AddChild("Sparkles")->AddComponent<ParticleSystem>(sparkles, 20));
    });
}

} // namespace

void BuildWorld() {
    SceneObject::Create("MainCamera")
        ->AddComponent<Camera>(Camera::Settings{.isMain = true, .background = Colour::Hex(0x9fdcf0)});
    // Order -10 keeps it behind the group at 0 and the sprites at 1.
    AddSprite("atlas_diner_kitchen/Background", {}, -10);
    AddPlacements();
    AddGriddle();
    AddSign();
}

} // namespace showcase
