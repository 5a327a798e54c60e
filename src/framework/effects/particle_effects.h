#pragma once

#include <vector>

#include "framework/core/service_locator.h"
#include "framework/core/singleton.h"

class ParticleSystem;

/// Several particle systems that are played together.
class SimpleParticleEffect : public Component {
public:
    explicit SimpleParticleEffect(std::vector<Ref<ParticleSystem>> particleSystems)
        : particleSystems(std::move(particleSystems)) {}

    void Play();

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Showers the whole screen with confetti. The game keeps it in the static scene.
class ConfettiCannonController : public Corvane::Singleton<ConfettiCannonController> {
public:
    explicit ConfettiCannonController(std::vector<Ref<ParticleSystem>> confettiGuns = {})
        : confettiGuns(std::move(confettiGuns)) {}

    Event<> OnShot;

    void ShootConfetti();

private:
    std::vector<Ref<ParticleSystem>> confettiGuns;
};

/// Holds the effects' place in the service registry.
class EffectManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"EffectsManager"};
};
