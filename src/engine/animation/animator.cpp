/*
 * Advances the animators in the engine's animation phase. For each one that is active, the machine
 * moves on, AnimatedObjects poses the scene and the events that were passed are delivered, in that
 * order. Parameters set by name are written into the machine, which the next advance works from.
 * Switching on lists the animator and poses it at once, and switching off resets the machine and
 * releases the objects.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated_objects.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

/// Advances the animators once a frame, in the order they were first switched on.
class AnimatorSet : public Tracked {
public:
    AnimatorSet() { Engine::On(Phase::Animation).Add(this, &AnimatorSet::Advance); }

    void Add(Animator& animator) {
        // The flag stays set when the animator is switched off, so switching it on again neither
        // lists it twice nor changes its place. Advance skips it meanwhile.
        if (!std::exchange(animator.listed, true)) animators.emplace_back(animator);
    }

private:
    void Advance() {
        std::erase(animators, nullptr);
        // By index: an event's handler may switch on another animator.
        for (size_t i = 0; i < animators.size(); ++i) {
            // This refers to the animator itself and not to the list's element, so it stays valid
            // if the list grows during the call.
            Animator& animator = *animators[i];
            if (!animator.IsActiveAndEnabled()) continue;
            Engine::Guard([&] { animator.Advance(); }, [&] { return animator.Describe(); });
        }
    }

    std::vector<Ref<Animator>> animators;
};

Animator::Animator(std::string_view name) : Animator(Assets::FindAnimator(name)) {}

// Null data is replaced by an empty machine, so the other methods can use it unchecked. The
// machine and the objects are built from *data, so the class must go on declaring data before
// them.
Animator::Animator(std::shared_ptr<const AnimatorData> machineData)
    : data(machineData ? std::move(machineData) : std::make_shared<AnimatorData>()),
      machine(std::make_unique<StateMachine>(*data)),
      objects(std::make_unique<AnimatedObjects>(*data)),
      unscaled(data->unscaled) {}

// Defined here because the unique pointers need the complete types of what they delete, and the
// header only declares those.
Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
    // The frame is stored with the trigger, so that EnableStep can drop those set in earlier
    // frames.
    if (const auto parameter = FindParameter(name)) machine->SetTrigger(*parameter, Time::FrameCount());
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto parameter = FindParameter(name)) machine->SetNumber(*parameter, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = FindParameter(name)) machine->SetNumber(*parameter, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = FindParameter(name);
    // An unknown name warns and reads as 0, which GetBool turns into false.
    return parameter ? machine->Number(*parameter) : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    // Asks the data directly, so a missing parameter gives no warning here.
    return data->FindParameter(name).has_value();
}

const std::string& Animator::CurrentState(size_t layer) const {
    // Static, because a reference to it is returned for a layer that does not exist.
    static const std::string NONE;
    return layer < machine->Layers().size() ? machine->Layers()[layer].state->name : NONE;
}

void Animator::EnableStep() {
    Engine::Local<AnimatorSet>().Add(*this);
    machine->DropTriggersBefore(Time::FrameCount());
    // The default state shows at once, so that nothing is ever drawn unposed.
    objects->Show(Object(), *machine, 0);
}

void Animator::DisableStep() {
    machine->Reset();
    objects->Release();
}

void Animator::Advance() {
    // A machine at rest may still have a blend under way, which needs to be shown until it ends.
    if (machine->IsAtRest() && !objects->IsBlending()) return;
    const float seconds = unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const auto events = machine->Advance(seconds, [this](size_t layer, const auto* left, const auto& entered) {
        // The machine calls this for each state it enters and gets back the state's length, which
        // may depend on the skeleton.
        return objects->Enter(Object(), layer, left, entered, unscaled);
    });
    objects->Show(Object(), *machine, seconds);
    // Events wait until the new pose is shown, so their handlers find the objects as this frame
    // has them. One without a function, like "end:OpenComplete", goes to OnEvent;
    // "0.2:PlaySFX(sfx/pop)" goes to Call.
    for (const AnimatorData::ClipEvent* event : events) {
        if (event->function.empty()) {
            OnEvent(event->argument);
        } else {
            Call(event->function, event->argument);
        }
    }
}

void Animator::Call(const std::string& function, const std::string& argument) const {
    // Climbs from the animator's own object to the root and stops at the first receiver that
    // returns true. One that returns false lets the search go on, even on the same object.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get());
            if (receiver && receiver->ReceiveAnimationEvent(function, argument)) return;
        }
    }
    Log::Warning("Nothing receives the animation event {0}({1}) of {2}.", function, argument, Object().Path());
}

std::optional<size_t> Animator::FindParameter(std::string_view name) const {
    const auto parameter = data->FindParameter(name);
    if (!parameter) Log::Warning("The animator of {0} has no parameter \"{1}\".", Object().Path(), name);
    return parameter;
}
