#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

struct AnimatorData;
class AnimatedObjects;
class StateMachine;

/// A component that clips can call, with events like "0.2:PlaySFX(sfx/pop)". A call goes to the nearest receiver
/// that knows the function: on the animator's object, or else on an ancestor.
class AnimationEventReceiver {
public:
    /// False for a function that is not its own.
    virtual bool ReceiveAnimationEvent(std::string_view function, const std::string& argument) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// Runs a state machine (see docs/assets.md) on its object and that object's descendants. Parameters take effect
/// after the frame's steps and routines. Switched off, it puts everything back and forgets its state and parameters.
class Animator : public Component {
public:
    /// With a name that no animator has, it logs an error and does nothing.
    explicit Animator(std::string_view name);
    explicit Animator(std::shared_ptr<const AnimatorData> data);
    ~Animator() override;

    /// A trigger stays set until a transition uses it. One that is set while the animator is off counts if it is
    /// switched on in the same frame. Setting a parameter that the machine lacks warns.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    const std::string& CurrentState(size_t layer = 0) const;
    /// Overrides what the file says: whether it runs on while the game's time stands still.
    void SetUnscaled(bool isUnscaled) { unscaled = isUnscaled; }

    /// The clips' named events, as in "end:OpenComplete".
    Event<const std::string&> OnEvent;

    void EnableStep() override;
    void DisableStep() override;

private:
    friend class AnimatorSet;

    void Advance();
    void Call(const std::string& function, const std::string& argument) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

    std::shared_ptr<const AnimatorData> data;
    std::unique_ptr<StateMachine> machine;
    std::unique_ptr<AnimatedObjects> objects;
    bool unscaled = false;
    bool listed = false;
};
