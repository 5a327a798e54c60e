/*
 * Drives the door animation at the start and end of a level and passes its events on to the chef
 * and the slots. The intro and a winning outro go through Play, which ties the caller's callback
 * to the event that closes the animation. In between, a flag remembers whether the door is ajar,
 * so that repeated requests trigger nothing. PlayIntroAnimations has to come first, because it
 * supplies the kitchen that the intro's events read.
 */
#include "kitchen/hud/kitchen_transitions_animation_controller.h"

#include "content/market/appliance_data.h"
#include "content/world/recipe_data.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/ingredient_slot.h"
#include "progression/data_manager.h"

using namespace Corvane;
using KitchenServices::Data;

namespace {

constexpr auto START_LEVEL_INTRO_ANIMATION_TRIGGER = "StartLevelIntro";
constexpr auto PLAY_CHEF_ANIMATION_ANIMATION_EVENT = "playChefAnimation";
constexpr auto HIGHLIGHT_NEW_SLOTS_ANIMATION_EVENT = "highlightNewSlots";
constexpr auto INTRO_COMPLETE_ANIMATION_EVENT = "introComplete";
constexpr auto SET_DOOR_AJAR_ANIMATION_TRIGGER = "LevelEnd";
constexpr auto REOPEN_DOOR_ANIMATION_TRIGGER = "Reopen";
constexpr auto START_LEVEL_OUTRO_ANIMATION_TRIGGER = "StartLevelOutro";
constexpr auto OUTRO_COMPLETE_ANIMATION_EVENT = "LevelOutroComplete";

// Flags what a new appliance makes, and for a recipe appliance also what its recipes take in, so
// that these do not light up as new in a later level. An appliance of neither kind flags nothing.
void FlagProductsSeen(const ApplianceInstance& appliance) {
    if (const auto readyMade = std::dynamic_pointer_cast<ReadyMadeApplianceData>(appliance.Data())) {
        Data().FlagSeenItem(readyMade->OutputIngredient());
    } else if (const auto* cooker = dynamic_cast<const RecipeAppliance*>(&appliance)) {
        for (const auto& recipe : cooker->ApplianceRecipesList()) {
            Data().FlagSeenItem(recipe->OutputIngredient());
            for (const std::string& input : recipe->RecipeIngredients()) Data().FlagSeenItem(input);
        }
    }
}

} // namespace

KitchenTransitionsAnimationController::KitchenTransitionsAnimationController(
    Ref<AnimatorDriver> transitionAnimatorDriver)
    : transitionAnimatorDriver(std::move(transitionAnimatorDriver)) {
    // The kitchen is looked up when the event fires, as there is none yet at construction.
    this->transitionAnimatorDriver->AddEvent(PLAY_CHEF_ANIMATION_ANIMATION_EVENT,
                                             {this, [this] { kitchenController->Chef()->PlayIntroAnimation(); }});
    this->transitionAnimatorDriver->AddEvent(HIGHLIGHT_NEW_SLOTS_ANIMATION_EVENT,
                                             {this, &KitchenTransitionsAnimationController::HighlightNewSlots});
}

void KitchenTransitionsAnimationController::PlayIntroAnimations(KitchenController& kitchen,
                                                                Action introCompleteCallback) {
    // Set before the animation starts, because the chef and highlight events use it along the way.
    kitchenController = kitchen;
    Play(START_LEVEL_INTRO_ANIMATION_TRIGGER, INTRO_COMPLETE_ANIMATION_EVENT, std::move(introCompleteCallback));
}

void KitchenTransitionsAnimationController::PlayOutroAnimations(KitchenController& kitchen, bool didWin,
                                                                Action outroCompleteCallback) {
    // The chef reacts to either result. Only a win has a door animation to wait for, so a loss has
    // no closing event and calls back directly.
    kitchen.Chef()->PlayOutroAnimation(didWin);
    if (didWin) {
        Play(START_LEVEL_OUTRO_ANIMATION_TRIGGER, OUTRO_COMPLETE_ANIMATION_EVENT, std::move(outroCompleteCallback));
    } else {
        outroCompleteCallback();
    }
}

void KitchenTransitionsAnimationController::Play(const char* trigger, const char* completeEvent, Action onComplete) {
    // The new animation takes over the door, so a later ReopenTheDoor does nothing unless the door
    // has been set ajar again.
    isDoorAjar = false;
    // Registered before the trigger, so that the closing event finds the callback in place.
    transitionAnimatorDriver->AddOneShotEvent(completeEvent, std::move(onComplete));
    transitionAnimatorDriver->Trigger(trigger);
}

void KitchenTransitionsAnimationController::PlayResetAnimations(KitchenController& kitchen) {
    kitchen.Chef()->PlayResetAnimation();
    // While all end conditions are still met the door stays as it is.
    if (!kitchen.HasMetAllEndConditions()) ReopenTheDoor();
}

void KitchenTransitionsAnimationController::SetTheDoorAjar() {
    // The UI asks for this on every timer update once time is up; only the first request reaches
    // the animator.
    if (!std::exchange(isDoorAjar, true)) transitionAnimatorDriver->Trigger(SET_DOOR_AJAR_ANIMATION_TRIGGER);
}

void KitchenTransitionsAnimationController::ReopenTheDoor() {
    if (std::exchange(isDoorAjar, false)) transitionAnimatorDriver->Trigger(REOPEN_DOOR_ANIMATION_TRIGGER);
}

// Goes through shelf and fridge before the appliances. The order counts: FlagProductsSeen marks
// ingredients as seen, and run earlier it would keep new stock from lighting up.
void KitchenTransitionsAnimationController::HighlightNewSlots() const {
    for (const auto* stock :
         {&kitchenController->ShelfIngredientSlots(), &kitchenController->FridgeIngredientSlots()}) {
        for (const auto& slot : *stock) {
            // The check also flags the item, so an ingredient that fills two slots lights up only
            // the first. An empty slot is ruled out before its ingredient is asked for.
            if (slot->IsFilled() && Data().CheckIfNewItemAndFlagSeenItem(slot->IngredientID())) {
                slot->PlayHighlightNewSlotAnimation();
            }
        }
    }
    for (const auto& slot : kitchenController->ApplianceSlots()) {
        if (!slot->IsFilled() || !Data().CheckIfNewItemAndFlagSeenItem(slot->Instance()->Data()->ID())) continue;
        slot->PlayHighlightNewSlotAnimation();
        FlagProductsSeen(*slot->Instance());
    }
}
