/*
 * Starts every particle system in a group; the confetti cannon then raises its shot event.
 */
#include "framework/effects/particle_effects.h"

#include "engine/draw/particle_system.h"

void SimpleParticleEffect::Play() {
    for (const auto& system : particleSystems) system->Play();
}

void ConfettiCannonController::ShootConfetti() {
    for (const auto& gun : confettiGuns) gun->Play();
    OnShot();
}
