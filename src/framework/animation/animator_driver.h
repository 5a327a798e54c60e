#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered.h"
#include "engine/scene/component.h"

class Animator;

namespace Corvane::inline Animation {

/// The game's handle on an animator: it sets the animator's parameters, and relays the named events of its animations
/// to whoever waits for them.
class AnimatorDriver : public Component {
public:
    explicit AnimatorDriver(Ref<Animator> animationController);

    const Ref<Animator>& AnimationController() const { return animationController; }

    void Trigger(std::string_view triggerID);
    void ResetTrigger(std::string_view triggerID);
    void SetBoolean(std::string_view booleanID, bool value);
    void Toggle(std::string_view booleanID);
    void SetFloat(std::string_view floatID, float value);
    void SetInt(std::string_view integerID, int value);
    /// From 0 to 1.
    void SetRandomFloat(std::string_view floatID);

    /// Fires the trigger and waits for the event. It also ends when the object is switched off and, with a warning,
    /// when the event is long overdue.
    Routine TriggerAndWait(std::string triggerID, std::string eventKey);

    void AddEvent(const std::string& eventKey, Action action);
    /// An action that is added while its own event is being relayed is dropped without running.
    void AddOneShotEvent(const std::string& eventKey, Action action);
    void RemoveEvent(std::string_view eventKey, const Action& action);
    void RemoveOneShotEvent(std::string_view eventKey, const Action& action);
    void RemoveAllEvents();

    /// Runs the event's one-shot actions, then its kept ones. The animator calls this.
    void AnimationEvent(std::string_view animationEventKey);

    std::string ToString() const;

private:
    using EventMap = OrderedMap<std::string, Event<>>;

    Ref<Animator> animationController;
    Event<std::string_view> OnAnyEvent;
    EventMap eventMap;
    EventMap oneShotEventMap;
};

/// Gives the object an animator that runs the named state machine, and a driver for it.
Ref<AnimatorDriver> AddAnimator(Ref<SceneObject> object, std::string_view stateMachine);
/// The driver of the animator that the object already has, such as a prefab's. It is added if there is none yet.
Ref<AnimatorDriver> DriverOf(Ref<SceneObject> object);

} // namespace Corvane::inline Animation
