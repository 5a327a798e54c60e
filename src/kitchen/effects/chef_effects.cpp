/*
 * Derives the chef's draw order and sounds by looking at her late in each frame, comparing what
 * she holds with the frame before.
 */
#include "kitchen/effects/chef_effects.h"

#include "app/audio/audio_manager.h"
#include "engine/core/time.h"
#include "engine/draw/sorting_group.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/look/kitchen_order.h"

#include <algorithm>

namespace {

constexpr float SECONDS_PER_STEP = 0.17f;

} // namespace

void ChefEffects::LateStep() {
    group->SetSortingOrder(KitchenOrder::StandingAt(Object().Position().y));
    if (KitchenController::IsPlaying()) {
        SoundSteps();
        SoundHands();
    }
    // Updated even when the kitchen is not playing, so that changes made meanwhile make no sound
    // later.
    lastHeld = chef->GetHeldIngredients();
}

void ChefEffects::SoundSteps() {
    // Standing still resets the timer to zero, so the first walking frame drops below it and
    // sounds a step at once.
    untilNextStep = chef->IsWalking() ? untilNextStep - Time::DeltaTime() : 0;
    if (untilNextStep >= 0) return;
    untilNextStep = SECONDS_PER_STEP;
    leftFoot = !leftFoot;
    PlaySFX("sfx/footstep", 0.55f, leftFoot ? 0.94f : 1.06f);
}

void ChefEffects::SoundHands() const {
    const IngredientList held = chef->GetHeldIngredients();
    // Items are compared by pointer, so swapping one for another counts as a pick-up.
    const auto isNew = [&](const IngredientPtr& item) { return std::ranges::count(lastHeld, item) == 0; };
    if (std::ranges::any_of(held, isNew)) {
        PlaySFX("sfx/pick_up");
    } else if (held.size() < lastHeld.size()) {
        PlaySFX("sfx/put_down", 0.8f);
    }
}
