#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

/// What a particle effect looks like. Lengths are in art pixels, angles in degrees anticlockwise from the right.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Range {
        Range(float value) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    /// Each particle takes one of the sprites (a plain square when there are none) and one of the colours.
    std::vector<SpritePtr> sprites = {};
    std::vector<Colour> colours = {};
    Blend blend = Blend::Normal;

    /// Particles let out at once on playing, and then in each second until `duration` is over.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;
    bool unscaledTime = false;

    /// The box about the object that particles start in.
    Vec2 area = {0, 0};
    Range lifetime = 1;
    Range direction = {0, 360};
    Range speed = 100;
    /// Downward, in pixels a second squared.
    float gravity = 0;
    /// How fast speed dies away: 1 loses about two thirds in a second.
    float drag = 0;

    /// The particle's width when it starts, and the factor on that when it ends.
    Range size = 32;
    float endScale = 1;
    Range rotation = 0;
    Range spin = 0;
    /// Turns a second about its own axis, as falling paper does.
    Range tumble = 0;
    /// The shares of its life spent fading.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

/// Lets out and moves particles, which travel with its object. It draws them in the world; on a canvas,
/// `ParticleGraphic` does. Play, Pause, Stop and Clear also reach the systems on the object's descendants.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings, int sortingOrder = 0);

    /// Goes on after a pause; otherwise starts the effect again, leaving live particles as they are.
    void Play();
    void Pause();
    /// Lets out no more; live particles run their course.
    void Stop();
    void Clear();

    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Changes apply to the particles let out afterwards.
    ParticleSettings& Settings() { return settings; }

    void Draw(DrawList& list) override;
    /// Stops the system drawing itself, for an owner that calls `DrawParticles` instead.
    void LeaveDrawingToOwner() { drawsItself = false; }
    void DrawParticles(DrawList& list, const Affine& pixelsToWorld, Colour tint);

    void EnableStep() override;
    void DisableStep() override;
    void LateStep() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float tumble;
        int spriteIndex;
        Colour colour;
    };

    std::vector<Ref<ParticleSystem>> Family();
    void Start();
    void Emit(int count);
    void Move(float seconds);
    void AddToMesh(const Particle& particle);
    float Pick(ParticleSettings::Range range);

    ParticleSettings settings;
    std::vector<Particle> particles;
    bool emitting = false;
    bool paused = false;
    bool drawsItself = true;
    float elapsed = 0;
    float owed = 0;
    /// Effects have their own chance, so that adding one never changes how a seeded game plays out.
    RandomGenerator chance;
    Mesh mesh;
};
