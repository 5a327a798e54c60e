/*
 * Passes parameters on to the animator and relays its events back. The constructor subscribes
 * AnimationEvent to the animator; from there an event goes to OnAnyEvent, then to the one-shot
 * actions under its key, then to the kept ones. TriggerAndWait listens on OnAnyEvent, so it leaves
 * both maps alone and is not affected by RemoveAllEvents.
 */
#include "framework/animation/animator_driver.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Corvane::inline Animation {

namespace {

/// In real seconds; far longer than any animation that something waits for.
constexpr double LONGEST_WAIT = 12;

// Drops the key along with its last action, so that the map holds no empty entries. An unknown key
// is ignored.
void RemoveFrom(OrderedMap<std::string, Event<>>& map, std::string_view eventKey, const Action& action) {
    auto entry = map.find(eventKey);
    if (entry == map.end()) return;
    entry.value().Remove(action);
    if (entry->second.IsEmpty()) map.erase(entry);
}

} // namespace

AnimatorDriver::AnimatorDriver(Ref<Animator> animationController)
    : animationController(std::move(animationController)) {
    // The parameter of the same name has been moved from by now, so the member has to be named
    // through `this`.
    this->animationController->OnEvent.Add(this, &AnimatorDriver::AnimationEvent);
}

void AnimatorDriver::Trigger(std::string_view triggerID) {
    animationController->SetTrigger(triggerID);
}

void AnimatorDriver::ResetTrigger(std::string_view triggerID) {
    animationController->ResetTrigger(triggerID);
}

void AnimatorDriver::SetBoolean(std::string_view booleanID, bool value) {
    animationController->SetBool(booleanID, value);
}

void AnimatorDriver::Toggle(std::string_view booleanID) {
    SetBoolean(booleanID, !animationController->GetBool(booleanID));
}

void AnimatorDriver::SetFloat(std::string_view floatID, float value) {
    animationController->SetFloat(floatID, value);
}

void AnimatorDriver::SetInt(std::string_view integerID, int value) {
    animationController->SetInteger(integerID, value);
}

void AnimatorDriver::SetRandomFloat(std::string_view floatID) {
    SetFloat(floatID, Random::Value());
}

// Takes its strings by value, because the coroutine goes on after the caller's arguments may have
// gone.
Routine AnimatorDriver::TriggerAndWait(std::string triggerID, std::string eventKey) {
    bool arrived = false;
    // Owner of the handler below, which refers to this coroutine's locals. Being declared after
    // `arrived`, it is destroyed before it.
    const HandlerScope waiting;
    OnAnyEvent.Add(&waiting, [&](std::string_view raised) { arrived |= raised == eventKey; });
    // Fired only once the handler is in place, so that an event raised at once is not missed; the
    // loop then ends without waiting a frame.
    Trigger(triggerID);

    const double deadline = Time::UnscaledSinceStart() + LONGEST_WAIT;
    while (!arrived && Object().IsActiveInHierarchy()) {
        // Unscaled time runs on when the game is slowed or paused. A wait begun at second 30 gives
        // up in the first frame after second 42.
        if (Time::UnscaledSinceStart() > deadline) {
            co_return Log::Warning("The animator of {0} did not raise \"{1}\".", Object().Path(), eventKey);
        }
        co_await WaitForNextFrame();
    }
}

void AnimatorDriver::AddEvent(const std::string& eventKey, Action action) {
    eventMap[eventKey].Add(std::move(action));
}

void AnimatorDriver::AddOneShotEvent(const std::string& eventKey, Action action) {
    oneShotEventMap[eventKey].Add(std::move(action));
}

void AnimatorDriver::RemoveEvent(std::string_view eventKey, const Action& action) {
    RemoveFrom(eventMap, eventKey, action);
}

void AnimatorDriver::RemoveOneShotEvent(std::string_view eventKey, const Action& action) {
    RemoveFrom(oneShotEventMap, eventKey, action);
}

void AnimatorDriver::RemoveAllEvents() {
    eventMap.clear();
    oneShotEventMap.clear();
}

void AnimatorDriver::AnimationEvent(std::string_view animationEventKey) {
    OnAnyEvent(animationEventKey);
    // Copies, because the actions may change the maps.
    ValueOr(oneShotEventMap, animationEventKey)();
    // Erased by key once the actions have run, as they may have changed the map in the meantime.
    oneShotEventMap.erase(animationEventKey);
    ValueOr(eventMap, animationEventKey)();
}

// Lists the kept actions only; one-shot ones do not show up here.
std::string AnimatorDriver::ToString() const {
    std::string text = Format("AnimatorDriver on {0}:\n", Object().Name());
    for (const auto& [key, actions] : eventMap) {
        text += Format("Key: {0} has {1} events registered.\n", key, actions.HandlerCount());
    }
    return text;
}

Ref<AnimatorDriver> AddAnimator(Ref<SceneObject> object, std::string_view stateMachine) {
    // The inner call comes first, since the driver's constructor subscribes to the animator it is
    // given.
    return object->AddComponent<AnimatorDriver>(object->AddComponent<Animator>(stateMachine));
}

Ref<AnimatorDriver> DriverOf(Ref<SceneObject> object) {
    const auto driver = object->GetComponent<AnimatorDriver>();
    // An object without a driver must already have an Animator, because the new driver subscribes
    // to it straight away.
    return driver ? driver : object->AddComponent<AnimatorDriver>(object->GetComponent<Animator>());
}

} // namespace Corvane::inline Animation
