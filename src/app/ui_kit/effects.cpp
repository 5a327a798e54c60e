/*
 * Builds decorative effects for the interface. Glow and Sunburst are square images centred on
 * their parent. The particle effects each describe themselves in a block of settings and pass
 * through one helper, which gives them a centred box and a common clock. Sparkles loop and start
 * when enabled; the star burst and the confetti set neither option and so follow the defaults of
 * the settings.
 */
#include "app/ui_kit/effects.h"

#include "app/ui_kit/pictures.h"
#include "engine/assets/assets.h"
#include "engine/ui/particle_graphic.h"
#include "framework/animation/rotate_2d.h"

namespace kit {

namespace {

Part<ParticleSystem> Particles(Node parent, std::string name, ParticleSettings settings) {
    // Set here for every particle effect, so that they keep running while the game's time is
    // slowed or paused.
    settings.unscaledTime = true;
    return ParticleGraphic::AddTo(*Box(parent, std::move(name)).CentredAt(CENTRE), std::move(settings));
}

} // namespace

Part<Image> Glow(Node parent, float size, Colour colour) {
    return Surface(parent, "Glow", "atlas_effects/Glow", colour).Size(size, size).CentredAt(CENTRE);
}

Part<Image> Sunburst(Node parent, float size, Colour colour) {
    const auto rays = Surface(parent, "Sunburst", "atlas_effects/Rays", colour).Size(size, size).CentredAt(CENTRE);
    // The rotation sits on the rays' own object, so the parent and its other children do not turn
    // with them.
    rays.Object().AddComponent<Corvane::Rotate2D>(-18.0f, true);
    return rays;
}

Part<ParticleSystem> Sparkles(Node parent, Vec2 area) {
    // The rate grows with the area, so that a large one does not look sparse: 600 by 400 gives 3 +
    // 240000 / 30000 = 11, while a tiny one still gets about 3. Fading in and out hides the
    // moments at which a sparkle appears and goes.
    return Particles(parent, "Sparkles",
                     {.sprites = {Assets::FindSprite("atlas_effects/Sparkle")},
                      .colours = {WHITE, Colour::Hex(0xffe27a), GOLD},
                      .burst = 2,
                      .rate = 3 + area.x * area.y / 30'000,
                      .looping = true,
                      .playOnEnable = true,
                      .area = area,
                      .lifetime = {0.7f, 1.2f},
                      .direction = 90,
                      .speed = {8, 30},
                      .size = {32, 64},
                      .endScale = 0.4f,
                      .spin = {-50, 50},
                      .fadeIn = 0.25f,
                      .fadeOut = 0.4f});
}

Part<ParticleSystem> StarBurst(Node parent, Colour colour) {
    // Repetition weights the colours: the caller's fills two of the three entries and white the
    // third. The high speed against a strong drag throws the stars out fast and slows them soon,
    // within a life of at most 0.8.
    return Particles(
        parent, "Star Burst",
        {.sprites = {Assets::FindSprite("atlas_effects/Star"), Assets::FindSprite("atlas_effects/Sparkle")},
         .colours = {colour, colour, WHITE},
         .burst = 18,
         .duration = 0.1f,
         .lifetime = {0.5f, 0.8f},
         .speed = {350, 800},
         .gravity = 400,
         .drag = 3.5f,
         .size = {30, 58},
         .endScale = 0.3f,
         .rotation = {0, 360},
         .spin = {-240, 240}});
}

Part<ParticleSystem> Confetti(Node parent) {
    const SpritePtr scrap = Assets::FindSprite("atlas_effects/Confetti");
    // The scrap fills two of the four sprite entries, so plain scraps outweigh streamers and
    // stars. The directions from 20 to 160 fan out 70 to either side of 90, the one that Sparkles
    // uses. With less drag than the star burst and a life of up to 2.8, the pieces travel further
    // and have time to fall.
    return Particles(parent, "Confetti",
                     {.sprites = {scrap, scrap, Assets::FindSprite("atlas_effects/Streamer"),
                                  Assets::FindSprite("atlas_effects/Star")},
                      .colours = {GOLD, RED, TEAL, GREEN, PINK, PURPLE, SKY},
                      .burst = 90,
                      .duration = 0.1f,
                      .area = {200, 60},
                      .lifetime = {1.8f, 2.8f},
                      .direction = {20, 160},
                      .speed = {600, 1900},
                      .gravity = 800,
                      .drag = 2,
                      .size = {20, 34},
                      .rotation = {0, 360},
                      .spin = {-300, 300},
                      .tumble = {0.6f, 2}});
}

} // namespace kit
