/*
 * Lets out, moves and draws particles, which are held in art pixels relative to the object. Each
 * `LateStep` moves the live ones before it lets out more, so those it adds stay where they start
 * until the next step. Play, Pause, Stop and Clear go through the whole `Family`, while `Start`,
 * `Emit` and `Move` act on one system. Drawing rebuilds the mesh from the particles and hands it
 * to the draw list.
 */
#include "engine/draw/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"

namespace {

constexpr size_t MAX_PARTICLES = 1000;

/// From 0 to 1 as `elapsed` goes from 0 to `length`.
float Ramp(float elapsed, float length) {
    // A length of 0 gives 1 without dividing, so an effect with no fade shows at full strength.
    return elapsed < length ? elapsed / length : 1;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, int sortingOrder)
    : settings(std::move(settings)), chance(OwnOrder().serial) {
    SetSortingOrder(sortingOrder);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() {
    return Object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (const auto& system : Family()) {
        // Clears the pause and tells whether there was one: a paused system just goes on, and the
        // others start.
        if (!std::exchange(system->paused, false)) system->Start();
    }
}

void ParticleSystem::Pause() {
    // A system with nothing going on is not marked, so that a later `Play` starts it and does not
    // merely lift a pause.
    for (const auto& system : Family()) system->paused |= system->IsPlaying();
}

void ParticleSystem::Stop() {
    // The pause is lifted too, or the particles still alive would hang in place.
    for (const auto& system : Family()) system->emitting = system->paused = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->particles.clear();
}

void ParticleSystem::EnableStep() {
    Drawable::EnableStep();
    if (settings.playOnEnable) Start();
}

void ParticleSystem::DisableStep() {
    Drawable::DisableStep();
    emitting = paused = false;
    particles.clear();
}

void ParticleSystem::Start() {
    // Playing a loop that already runs must not reset its clock or add another burst. An effect
    // that plays once does start over.
    if (emitting && settings.looping) return;
    emitting = true;
    elapsed = owed = 0;
    Emit(settings.burst);
}

void ParticleSystem::LateStep() {
    if (!IsPlaying()) return;
    const float seconds = settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Move(seconds);
    if (!emitting) return;

    // A single run counts only the time left: with 0.1 seconds to go, a step of 0.3 adds particles
    // for 0.1.
    owed += settings.rate * (settings.looping ? seconds : std::min(seconds, settings.duration - elapsed));
    const float due = std::floor(owed);
    // The fraction carries over, so low rates work at any frame rate. At 50 a second and 60 steps
    // a second, about 0.83 falls due each step: none at first, then one with about 0.67 left.
    owed -= due;
    Emit(static_cast<int>(due));

    elapsed += seconds;
    if (elapsed < settings.duration) return;
    // Time beyond the end is dropped, so even a step longer than several rounds brings one new
    // burst.
    elapsed = 0;
    emitting = settings.looping;
    if (emitting) Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    auto pickIndex = [&](const auto& list) { return chance.Range(0, static_cast<int>(list.size())); };
    // At the limit the rest of `count` is lost, not owed.
    for (; count > 0 && particles.size() < MAX_PARTICLES; count--) {
        const float angle = Pick(settings.direction) * std::numbers::pi_v<float> / 180;
        // Braced values are worked out from top to bottom, so another `Pick` among them shifts the
        // random numbers of those after it.
        particles.push_back({
            .position = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(settings.speed),
            .age = 0,
            .lifetime = Pick(settings.lifetime),
            .size = Pick(settings.size),
            .rotation = Pick(settings.rotation),
            .spin = Pick(settings.spin),
            .tumble = Pick(settings.tumble),
            .spriteIndex = pickIndex(settings.sprites),
            .colour = settings.colours.empty() ? Colour{} : settings.colours[pickIndex(settings.colours)],
        });
    }
}

float ParticleSystem::Pick(ParticleSettings::Range range) {
    return std::lerp(range.min, range.max, chance.Range(0.0f, 1.0f));
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: two half steps keep the same share
    // as one whole step. A drag of 1 keeps about 0.37 after a second.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(DrawList& list) {
    if (!drawsItself || particles.empty()) return;
    DrawParticles(list, Object().LocalToWorld() * Affine::From({}, 0, Vec2(1 / PIXELS_PER_UNIT)),
                  Colour::White().WithAlpha(Object().WorldAlpha()));
}

void ParticleSystem::DrawParticles(DrawList& list, const Affine& pixelsToWorld, Colour tint) {
    // The mesh is a member so that its memory is used again. The draw list makes its own quads
    // from it, so it may be emptied at the next drawing.
    mesh.Clear();
    for (const Particle& particle : particles) AddToMesh(particle);
    list.Add(mesh, pixelsToWorld, tint, settings.blend);
}

void ParticleSystem::AddToMesh(const Particle& particle) {
    const float life = Ramp(particle.age, particle.lifetime);
    // With a `fadeOut` of 0.3, a particle at 0.85 of its life has 0.15 / 0.3 = half its opacity.
    const float opacity = Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut);
    const Colour colour = particle.colour.WithAlpha(particle.colour.a * opacity);

    // The settings may have lost sprites since the index was picked; such a particle is drawn as a
    // square.
    const bool hasSprite = std::cmp_less(particle.spriteIndex, settings.sprites.size());
    if (const Sprite* sprite = hasSprite ? settings.sprites[particle.spriteIndex].get() : nullptr) {
        // Scaled to a width of 1, so a 64 by 32 sprite becomes 1 by 0.5 and `particle.size` sets
        // its width.
        mesh.AddSprite(*sprite, Rect::FromCentre({}, sprite->Size() / sprite->Size().x), colour);
    } else {
        mesh.AddRect(Rect::FromCentre({}, {1, 1}), colour);
    }

    const float width = particle.size * std::lerp(1.0f, settings.endScale, life);
    // Tumbling is shown by squeezing the height: edge on after a quarter turn, upside down after a
    // half.
    const float facing = std::cos(particle.tumble * particle.age * 2 * std::numbers::pi_v<float>);
    const Affine placement = Affine::From(particle.position, particle.rotation, {width, width * facing});
    // Either branch above added exactly one quad, so the last one is this particle's.
    for (Vertex& corner : mesh.quads.back().corners) corner.position = placement.Apply(corner.position);
}
