/*
 * Describes the kitchen's particle effects as plain settings and attaches them to the scene. The
 * functions in KitchenParticles only fill in a ParticleSettings and touch no object; AddParticles
 * takes such settings and makes the system that plays them. Fields that an effect does not name
 * keep the defaults of ParticleSettings.
 */
#include "kitchen/look/kitchen_particles.h"

#include "engine/assets/assets.h"

namespace {

// Takes the bare name within the effects atlas: "Steam" becomes "atlas_effects/Steam".
SpritePtr Effect(const std::string& name) {
    return Assets::FindSprite("atlas_effects/" + name);
}

} // namespace

// Has a rate but names no burst, so the cloud builds up gradually. The puffs grow as they fade:
// one of size 40 ends at 40 * 1.4 = 56.
ParticleSettings KitchenParticles::Steam() {
    return {.sprites = {Effect("Steam")},
            .colours = {Colour().WithAlpha(0.85f)},
            .rate = 5,
            .looping = true,
            .area = {80, 10},
            .lifetime = {0.8f, 1.1f},
            .direction = {84, 96},
            .speed = {80, 120},
            .size = {34, 48},
            .endScale = 1.4f,
            .fadeIn = 0.2f,
            .fadeOut = 0.6f};
}

// Starts from a copy of Steam, so a change to the shape or movement there shows here too. Only the
// colour and the rate differ.
ParticleSettings KitchenParticles::Wisps() {
    ParticleSettings wisps = Steam();
    wisps.colours = {Colour::Hex(0x8a7f7c, 0.85f)};
    wisps.rate = 7;
    return wisps;
}

// The burst makes the smoke visible at once and the rate then keeps it going. A puff of size 50
// swells to 50 * 1.9 = 95 before it is gone.
ParticleSettings KitchenParticles::Smoke() {
    return {.sprites = {Effect("Smoke")},
            .colours = {Colour::Hex(0x4d4545, 0.85f), Colour::Hex(0x6e6664, 0.8f)},
            .burst = 4,
            .rate = 6,
            .looping = true,
            .area = {70, 20},
            .lifetime = {1.1f, 1.6f},
            .direction = {78, 102},
            .speed = {90, 150},
            .size = {50, 76},
            .endScale = 1.9f,
            .rotation = {0, 360},
            .spin = {-40, 40},
            .fadeIn = 0.1f,
            .fadeOut = 0.6f};
}

// Flames shrink where smoke grows: one of size 40 ends at 40 * 0.35 = 14. Their short lives keep
// them close to where they start.
ParticleSettings KitchenParticles::Flames() {
    return {.sprites = {Effect("Flame")},
            .colours = {Colour::Hex(0xff9f2e), Colour::Hex(0xffcf3f), Colour::Hex(0xe8503f)},
            .burst = 3,
            .rate = 12,
            .looping = true,
            .area = {130, 16},
            .lifetime = {0.4f, 0.6f},
            .direction = {84, 96},
            .speed = {90, 170},
            .size = {40, 64},
            .endScale = 0.35f,
            .rotation = {-10, 10}};
}

// Mixes the caller's colour with the default one. No direction is set here, so the default of
// ParticleSettings decides where the sparkles fly, and the drag slows them after a fast start.
ParticleSettings KitchenParticles::Sparkles(Colour colour) {
    return {.sprites = {Effect("Sparkle"), Effect("Star")},
            .colours = {colour, Colour()},
            .burst = 12,
            .duration = 0.1f,
            .area = {60, 60},
            .lifetime = {0.45f, 0.75f},
            .speed = {180, 380},
            .drag = 3,
            .size = {26, 46},
            .endScale = 0.3f,
            .spin = {-180, 180}};
}

// The directions spread 35 to either side of 90, which makes a loose fan, and the weaker drag lets
// the hearts drift longer than sparkles do.
ParticleSettings KitchenParticles::Hearts() {
    return {.sprites = {Effect("Heart")},
            .colours = {Colour::Hex(0xf2647f), Colour::Hex(0xff8fa6)},
            .burst = 7,
            .duration = 0.1f,
            .area = {150, 60},
            .lifetime = {0.7f, 1.1f},
            .direction = {55, 125},
            .speed = {120, 240},
            .drag = 1.2f,
            .size = {30, 52},
            .rotation = {-20, 20},
            .fadeIn = 0.1f};
}

// Spreads much wider than the hearts, 80 to either side of 90, so the cloud rolls out sideways as
// well as up.
ParticleSettings KitchenParticles::Puff(Colour colour) {
    return {.sprites = {Effect("Smoke")},
            .colours = {colour},
            .burst = 7,
            .duration = 0.1f,
            .area = {90, 30},
            .lifetime = {0.5f, 0.8f},
            .direction = {10, 170},
            .speed = {110, 220},
            .drag = 3,
            .size = {40, 64},
            .endScale = 1.4f,
            .rotation = {0, 360},
            .fadeOut = 0.6f};
}

// One particle per coin, with no upper bound here, so the caller has to keep the number
// reasonable. Gravity brings the coins down again within their life: even one thrown straight up
// at 640 stops rising after 640 / 1700, about 0.38, and the shortest life is 0.6.
ParticleSettings KitchenParticles::CoinShower(int coins) {
    return {.sprites = {Assets::FindSprite("atlas_icons/Icon_Soft")},
            .burst = coins,
            .duration = 0.1f,
            .area = {60, 10},
            .lifetime = {0.6f, 0.8f},
            .direction = {55, 125},
            .speed = {380, 640},
            .gravity = 1700,
            .size = {30, 42},
            .tumble = {1, 2}};
}

// The large first burst fills the wide area at once, and the rate replaces the embers that fade.
ParticleSettings KitchenParticles::Embers() {
    return {.sprites = {Effect("Sparkle"), Effect("Heart"), Effect("Star")},
            .colours = {Colour::Hex(0xffcf3f), Colour::Hex(0xf2647f), Colour()},
            .burst = 24,
            .rate = 14,
            .looping = true,
            .area = {2200, 1000},
            .lifetime = {1.0f, 1.6f},
            .direction = {80, 100},
            .speed = {90, 220},
            .size = {22, 46},
            .endScale = 0.5f,
            .rotation = {-20, 20},
            .fadeIn = 0.2f,
            .fadeOut = 0.4f};
}

Ref<ParticleSystem> AddParticles(Ref<SceneObject> parent, std::string name, ParticleSettings settings, Vec2 position,
                                 int sortingOrder) {
    // The effect gets an object of its own, so its position is relative to the parent and leaves
    // the parent's own transform alone.
    const auto object = parent->AddChild(std::move(name));
    object->SetLocalPosition(position);
    return object->AddComponent<ParticleSystem>(std::move(settings), sortingOrder);
}
