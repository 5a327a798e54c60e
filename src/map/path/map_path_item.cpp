/*
 * Gives nodes and gates their shared behaviour as links of the path: reachability, setup, and the
 * reach and activation sequences. PlayReachAnimations starts a routine that awaits the virtual
 * PlayUnlockAnimations and then calls back, so a subclass can replace the middle part alone.
 * Activation ends in the same two events whether it is animated or immediate.
 */
#include "map/path/map_path_item.h"

#include "engine/scene/routine_signal.h"
#include "map/path/path_rewards.h"

using namespace Corvane;

MapPathItem::MapPathItem(Ref<AnimatorDriver> itemAnimationController, Ref<MapPathReward> itemReward)
    : itemAnimationController(std::move(itemAnimationController)), itemReward(std::move(itemReward)) {}

bool MapPathItem::IsReachable() const {
    // Asks back link by link to the start, which is always reachable. If A is open and gate G
    // after it is locked, G is reachable but whatever follows G is not.
    return !previousItem || (!previousItem->IsLocked() && previousItem->IsReachable());
}

void MapPathItem::SetupItem(Ref<Canvas> canvas, bool isVisible) {
    parentCanvas = std::move(canvas);
    if (isVisible) {
        itemAnimationController->Trigger(ACTIVATE_IMMEDIATE_TRIGGER);
    } else {
        Object().SetActive(false);
    }
}

void MapPathItem::PlayReachAnimations(Ref<MapCameraController> renderingCamera, Action onSetupComplete) {
    StartRoutine(Reach(std::move(renderingCamera), std::move(onSetupComplete)));
}

Routine MapPathItem::Reach(Ref<MapCameraController> renderingCamera, Action onSetupComplete) {
    co_await PlayUnlockAnimations(renderingCamera);
    onSetupComplete();
}

Routine MapPathItem::PlayUnlockAnimations(Ref<MapCameraController> /*renderingCamera*/) {
    RoutineSignal revealed;
    if (HasPathReward()) {
        itemReward->RevealPathReward(false, revealed.Raiser());
    } else {
        // Without a reward the signal is raised before anyone waits for it, so the wait below must
        // not hold the routine up. The frame's wait still applies, which keeps the completion
        // callback from running inside the call that started the routine.
        revealed.Raise();
    }
    co_await WaitForNextFrame();
    co_await revealed.Raised();
}

void MapPathItem::PlayActivateAnimation(bool activateImmediate) {
    // The object may have been switched off by SetupItem, so it is switched on before its animator
    // is used.
    Object().SetActive(true);
    AnimatorDriver& animator = *itemAnimationController;
    if (activateImmediate) {
        animator.ResetTrigger(ACTIVATE_IMMEDIATE_TRIGGER);
        animator.Trigger(ACTIVATE_IMMEDIATE_TRIGGER);
        // No animation flags are awaited here, so both events are raised by hand, in order, before
        // the call returns.
        HandleNextItemEvent();
        HandlePathItemActivationComplete();
    } else {
        // The listeners are in place before the trigger, so no flag of the animation can be
        // missed.
        animator.AddOneShotEvent(ACTIVATE_NEXT_NODE_FLAG, {this, &MapPathItem::HandleNextItemEvent});
        animator.AddOneShotEvent(NODE_ACTIVATION_COMPLETE_FLAG, {this, &MapPathItem::HandlePathItemActivationComplete});
        animator.Trigger(ACTIVATE_ITEM_TRIGGER);
    }
}
