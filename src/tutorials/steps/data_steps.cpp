/*
 * Carries out the steps that change the game without waiting for the player: each does its work in
 * Begin and completes within that call. Their parameters come from the step's record. A kitchen,
 * target or ingredient that cannot be found does not hold the segment up, since the step completes
 * all the same.
 */
#include "tutorials/steps/data_steps.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/stations/appliance_slot.h"
#include "progression/data_manager.h"
#include "tutorials/tutorial_manager.h"

using Corvane::ServiceLocator;

namespace {

Ref<KitchenController> FindKitchenFor(const char* stepType) {
    const auto kitchen = Scenes::Get().FindComponent<KitchenController>();
    if (!kitchen) Log::Error("Tutorial step of type: {0} cannont be used outside of a KitchenTutorial.", stepType);
    return kitchen;
}

} // namespace

void ForceSpawnCustomer::Begin() {
    if (const auto kitchen = FindKitchenFor(FORCE_SPAWN_CUSTOMER))
        kitchen->ForceCreateCustomer(Extra("orderID"), Extra("slotID"));
    Complete();
}

void SetCustomerSpawning::Begin() {
    if (const auto kitchen = FindKitchenFor(TUTORIAL_STEP_ID)) {
        // A record without this key counts as false.
        kitchen->SetCustomerSpawnState(Data().extraInfo.Get("customerSpawnState", false));
    }
    Complete();
}

void SetIngredientBurning::Begin() {
    const auto station = TargetOrSkip<ApplianceSlot>();
    // TargetOrSkip has already completed the step when it gives null, and the step may be gone by
    // then, so nothing of it may be touched here.
    if (!station) return;
    if (!station->IsFilled()) return Skip("the station is empty");
    station->Instance()->ForceAddBurntItem(Extra("burntIngredient"));
    Complete();
}

void AddIngredientToRecipeAppliance::Begin() {
    const auto station = TargetOrSkip<ApplianceSlot>();
    if (!station) return;
    const std::string ingredientID = Extra("ingredientID");
    // The cast gives null for a null pointer as well as for another kind of appliance, so both
    // cases end in the error below.
    const auto appliance = std::dynamic_pointer_cast<RecipeAppliance>(station->Instance());
    if (!appliance) {
        Log::Error(
            "Couldn't add ingredient: {0} to appliance in slot {1}. Can only add an ingredient to a recipe appliance.",
            ingredientID, station->SlotID());
    } else if (const auto ingredient = ServiceLocator::Get<DataManager>()->GetIngredientByID(ingredientID)) {
        appliance->AddIngredient(std::make_shared<IngredientInstance>(ingredient, false));
    }
    Complete();
}

void SetFlagTutorialStep::Begin() {
    ServiceLocator::Get<DataManager>()->SetPlayerFlag(Extra("flagID"));
    Complete();
}
