#pragma once

#include "engine/draw/particle_system.h"

/// The kitchen's particle effects. The first four go on until they are stopped; the others are bursts.
namespace KitchenParticles {

ParticleSettings Steam();
/// The thin grey warning before the smoke.
ParticleSettings Wisps();
ParticleSettings Smoke();
ParticleSettings Flames();

ParticleSettings Sparkles(Colour colour);
ParticleSettings Hearts();
ParticleSettings Puff(Colour colour);
ParticleSettings CoinShower(int coins);

/// Embers that rise all over the kitchen during fever.
ParticleSettings Embers();

} // namespace KitchenParticles

/// Gives the parent a child with the effect on it, at rest.
Ref<ParticleSystem> AddParticles(Ref<SceneObject> parent, std::string name, ParticleSettings settings, Vec2 position,
                                 int sortingOrder);
