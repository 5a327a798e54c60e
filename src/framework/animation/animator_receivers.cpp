/*
 * Turns function names in animation events into calls on components. Each receiver hands Dispatch
 * the name and a table of lambdas, and returns whether the name was in it. The particle functions
 * all run through Apply, and the skeletal ones through SetAnimation, which first splits its
 * argument into a name and a track. The debug receiver logs its argument, or the path that it
 * stored at the start or at the last change of parent.
 */
#include "framework/animation/animator_receivers.h"

#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/draw/particle_system.h"

namespace Corvane::inline Animation {

namespace {

constexpr auto ANIMATION_CONTROL_SPLIT = "|";
constexpr auto PARENT_PATH_SEPARATOR = " > ";

/// Calls the function of that name, if there is one.
bool Dispatch(std::string_view name,
              std::initializer_list<std::pair<std::string_view, std::function<void()>>> functions) {
    // The lambdas capture the caller's argument by reference, which holds because they run before
    // this returns and are not kept.
    for (const auto& [known, function] : functions) {
        if (known != name) continue;
        function();
        return true;
    }
    return false;
}

} // namespace

void AnimatorParticleSystem::PlayParticles(const std::string& name) {
    Apply(name, &ParticleSystem::Play);
}

void AnimatorParticleSystem::PauseParticleSystem(const std::string& name) {
    Apply(name, &ParticleSystem::Pause);
}

void AnimatorParticleSystem::StopParticleSystem(const std::string& name) {
    Apply(name, &ParticleSystem::Stop);
}

void AnimatorParticleSystem::ClearParticleSystems(const std::string& name) {
    Apply(name, &ParticleSystem::Clear);
}

// Runs one member function of ParticleSystem on each tracked system whose object has that name;
// several may share it, and all of them are reached.
void AnimatorParticleSystem::Apply(const std::string& name, void (ParticleSystem::*operation)()) {
    // An empty name means all systems, so it counts as found even when the list is empty, and logs
    // no error.
    bool found = name.empty();
    for (const auto& system : trackingParticleSystems) {
        if (!name.empty() && system->Object().Name() != name) continue;
        ((*system).*operation)();
        found = true;
    }
    if (found) return;
    Log::Error(
        "Could not find particle system with gameobject name of {0} registered with AnimatorParticleSystem on {1}",
        name, Object().Name());
}

bool AnimatorParticleSystem::ReceiveAnimationEvent(std::string_view function, const std::string& argument) {
    return Dispatch(function, {{"PlayParticles", [&] { PlayParticles(argument); }},
                               {"PauseParticleSystem", [&] { PauseParticleSystem(argument); }},
                               {"StopParticleSystem", [&] { StopParticleSystem(argument); }},
                               {"ClearParticleSystems", [&] { ClearParticleSystems(argument); }}});
}

// "Run" gives track 0 and "Run|2" gives track 2. "Run|x" keeps the name with track 0, but is
// marked as not valid.
SkeletonAnimatorListener::AnimationKey SkeletonAnimatorListener::ParseAnimationKey(const std::string& key) {
    if (key.find(ANIMATION_CONTROL_SPLIT) == key.npos) return {.name = key, .isValid = true};

    // Empty parts are dropped, so "Run|" and "|2" each leave a single part and come back as an
    // empty, invalid key, while "Run||2" still reads as "Run" on track 2.
    const auto parts = Split(key, ANIMATION_CONTROL_SPLIT, EmptyParts::Drop);
    if (parts.size() != 2) return {};
    const auto track = ParseNumber<int>(parts[1]);
    return {parts[0], track.value_or(0), track.has_value()};
}

void SkeletonAnimatorListener::SetAnimation(const std::string& key, bool loop) {
    const AnimationKey parsed = ParseAnimationKey(key);
    if (!parsed.isValid) Log::Error("Could not parse animation key {0}, check formatting.", key);

    Skeleton* skeleton = Skeleton::On(Object());
    // The name is empty for an empty key and for one that did not split into two parts; nothing is
    // played then. An object without a skeleton is passed over without a message.
    if (skeleton && !parsed.name.empty()) skeleton->SetAnimation(parsed.track, parsed.name, loop);
}

bool SkeletonAnimatorListener::ReceiveAnimationEvent(std::string_view function, const std::string& argument) {
    return Dispatch(function, {{"PlaySkeletalAnimation", [&] { PlaySkeletalAnimation(argument); }},
                               {"PlayLoopingSkeletalAnimation", [&] { PlayLoopingSkeletalAnimation(argument); }}});
}

bool AnimatorDebug::ReceiveAnimationEvent(std::string_view function, const std::string& argument) {
    return Dispatch(function, {{"PrintLog", [&] { Log::Info(argument); }},
                               {"PrintWarning", [&] { Log::Warning(argument); }},
                               {"PrintError", [&] { Log::Error(argument); }},
                               {"PrintObjectStack", [&] { Log::Info(parentPath); }}});
}

void AnimatorDebug::StartStep() {
    // Comes first, because the warning below prints the path.
    BuildParentPath();
    Log::Warning("Animator debug is attached to object at: {0} and should be removed for release.", parentPath);
}

void AnimatorDebug::BuildParentPath() {
    // "Root/Arm/Hand" becomes "Root > Arm > Hand". It is stored as text, so PrintObjectStack shows
    // the path as it was when this last ran.
    parentPath = ReplaceAll(Object().Path(), "/", PARENT_PATH_SEPARATOR);
    Log::Info(parentPath);
}

} // namespace Corvane::inline Animation
