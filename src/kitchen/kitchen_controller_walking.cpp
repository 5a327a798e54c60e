/*
 * Turns taps on kitchen targets into a queue of walks for the chef. HandleKitchenTargetInteraction
 * appends to walkingTargets, StepWalkQueue moves the chef towards the front one and lets it act on
 * arrival, and UpdateWalkTargetCount keeps the numbers shown on the targets in step with the
 * queue.
 */
#include "app/pn_constants.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/stations/customer_slot.h"

#include <algorithm>

void KitchenController::HandleKitchenTargetInteraction(KitchenItemSlot& newTarget) {
    const auto* seat = dynamic_cast<CustomerSlot*>(&newTarget);
    // This comes before the check for play and queue space, so the tapped customer is brought up
    // on the HUD even when the walk itself is refused.
    if (seat && seat->IsFilled() && !seat->IsChefCarryingDesiredItem(*parts.chef)) {
        parts.kitchenUI->SetOverrideCustomer(seat->GetCustomerInstance());
    }
    const Ref<IChefWalkingTarget> target = newTarget;
    if (IsPlaying() && std::ranges::count(walkingTargets, target) <= PNConstants::MAX_ENQUEUED_WALK_TARGET_INSTANCES) {
        walkingTargets.push_back(target);
    }
}

void KitchenController::StepWalkQueue() {
    if (walkingTargets.empty()) return;
    // Held by value, because the queue entry is popped before the target is used for the last
    // time.
    const Ref<IChefWalkingTarget> target = walkingTargets.front();
    if (parts.chef->MoveTowards(*target)) {
        walkingTargets.pop_front();
        // The taps behind a step that failed were planned on it; only a missed delivery spoils nothing.
        if (!target->HandleChefArrival(*parts.chef) && !target.As<CustomerSlot>()) walkingTargets.clear();
    }
    UpdateWalkTargetCount();
}

void KitchenController::UpdateWalkTargetCount() {
    if (previousWalkingTargets == walkingTargets) return;
    // The old numbers all go before new ones are given, since a target can be queued more than
    // once: in the queue A, B, A, the first target gets 1 and 3.
    for (const auto& target : previousWalkingTargets) target->ClearQueueNumbers();
    int number = 0;
    for (const auto& target : walkingTargets) target->AddQueueNumber(++number);
    previousWalkingTargets = walkingTargets;
}

void KitchenController::DropWalkingQueue() {
    walkingTargets.clear();
    // Must follow the clearing: it finds the targets that still show numbers through
    // previousWalkingTargets.
    UpdateWalkTargetCount();
    parts.chef->StopWalkingAnimation();
}

bool KitchenController::CanChefHoldMoreItems() const {
    return parts.chef->GetHeldItemCount() < PNConstants::MAX_HELD_ITEM_COUNT;
}

void KitchenController::GiveChefIngredientByID(const std::string& ingredientID) {
    parts.chef->AddItem(std::make_shared<IngredientInstance>(ingredientID, false));
}
