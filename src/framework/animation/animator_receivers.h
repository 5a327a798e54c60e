#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

class ParticleSystem;

// Components that animations call, with events such as "0.5:PlayParticles(Steam)".

namespace Corvane::inline Animation {

/// Receives PlayParticles, PauseParticleSystem, StopParticleSystem and ClearParticleSystems. The argument is the name
/// of a tracked system's object, or empty for all of them.
class AnimatorParticleSystem : public Component, public AnimationEventReceiver {
public:
    explicit AnimatorParticleSystem(std::vector<Ref<ParticleSystem>> trackingParticleSystems)
        : trackingParticleSystems(std::move(trackingParticleSystems)) {}

    void PlayParticles(const std::string& name);
    void PauseParticleSystem(const std::string& name);
    void StopParticleSystem(const std::string& name);
    void ClearParticleSystems(const std::string& name);

    bool ReceiveAnimationEvent(std::string_view function, const std::string& argument) override;

private:
    void Apply(const std::string& name, void (ParticleSystem::*operation)());

    std::vector<Ref<ParticleSystem>> trackingParticleSystems;
};

/// Receives PlaySkeletalAnimation and PlayLoopingSkeletalAnimation for the skeleton on its object. The argument is
/// "Name" for track 0, or "Name|2".
class SkeletonAnimatorListener : public Component, public AnimationEventReceiver {
public:
    struct AnimationKey {
        std::string name;
        int track = 0;
        bool isValid = false;

        bool operator==(const AnimationKey&) const = default;
    };

    static AnimationKey ParseAnimationKey(const std::string& key);

    void PlaySkeletalAnimation(const std::string& key) { SetAnimation(key, false); }
    void PlayLoopingSkeletalAnimation(const std::string& key) { SetAnimation(key, true); }

    bool ReceiveAnimationEvent(std::string_view function, const std::string& argument) override;

private:
    void SetAnimation(const std::string& key, bool loop);
};

/// Receives PrintLog, PrintWarning, PrintError and PrintObjectStack, for finding out when an animation gets where.
class AnimatorDebug : public Component, public AnimationEventReceiver {
public:
    bool ReceiveAnimationEvent(std::string_view function, const std::string& argument) override;

    void StartStep() override;
    void ParentChangedStep() override { BuildParentPath(); }

private:
    void BuildParentPath();

    std::string parentPath;
};

} // namespace Corvane::inline Animation
