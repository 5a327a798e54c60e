/*
 * Runs the cycle of one appliance from Waiting through Cooking to CookingComplete, and back to
 * Waiting when the output is cleaned up. A subclass sets outputIngredient and calls BeginCooking;
 * a routine then counts the time frame by frame, and a second one may count towards burning.
 * Burning replaces the output but not the state, so a burnt item is picked up the same way as a
 * good one.
 */
#include "kitchen/cooking/appliance_instance.h"

#include "content/market/appliance_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/appliance_view.h"
#include "progression/data_manager.h"

ApplianceInstance::ApplianceInstance(std::shared_ptr<ApplianceData> data, Ref<ApplianceView> display)
    : data(std::move(data)), display(std::move(display)) {}

void ApplianceInstance::BeginCooking() {
    if (!outputIngredient) {
        Log::Error("The output ingredient must be set before starting the cooking coroutine.");
        return;
    }
    cookingRoutine = display->StartRoutine(CookingRoutine());
}

Routine ApplianceInstance::CookingRoutine() {
    HandleCookingStart();
    // Read once, so a change of the cook time does not touch a dish already under way. At zero or
    // less the loop is skipped and the dish is done at once.
    const float cookTime = GetCookTime();
    for (float timer = 0; timer < cookTime;) {
        if (KitchenController::IsPlaying()) {
            timer = instantCook ? cookTime : timer + Time::DeltaTime();
            OnCookUpdate(timer / cookTime);
        }
        // Waits outside the check for play, because a paused kitchen would otherwise loop here
        // without ever giving up the frame.
        co_await WaitForEndOfFrame();
    }
    HandleCookingComplete();
}

void ApplianceInstance::HandleCookingStart() {
    currentApplianceState = ApplianceState::Cooking;
    OnCookingStart(*this, outputIngredient);
}

void ApplianceInstance::HandleCookingComplete() {
    currentApplianceState = ApplianceState::CookingComplete;
    OnCookingComplete(*this, outputIngredient);
    if (KitchenServices::HasLearnt(KitchenFlags::BURN) && GetBurnTime() > 0) {
        // Drops a reset asked for before this dish was done.
        resetBurnStatus = false;
        burnRoutine = display->StartRoutine(BurningRoutine());
    }
}

Routine ApplianceInstance::BurningRoutine() {
    const float burnTime = GetBurnTime();
    for (float timer = 0; timer < burnTime;) {
        if (KitchenController::IsPlaying()) {
            // The exchange uses up the request, so one call sets the timer back once. Burn
            // protection and tutorials hold it at zero for as long as they last.
            const bool reset = std::exchange(resetBurnStatus, false);
            timer = reset || burnProtection || KitchenServices::InTutorial() ? 0 : timer + Time::DeltaTime();
            OnBurnUpdate(timer / burnTime);
        }
        co_await WaitForEndOfFrame();
    }
    // Burns first, so that the event carries the burnt item.
    BurnIngredient();
    HandleBurnComplete();
}

void ApplianceInstance::HandleBurnComplete() {
    KitchenServices::Vibrate();
    OnBurnComplete(*this, outputIngredient);
}

bool ApplianceInstance::GiveOutputToChef(ChefController& chef) {
    if (currentApplianceState != ApplianceState::CookingComplete || !chef.AddItem(outputIngredient)) return false;
    OnChefIngredientPickup();
    CleanupAppliance();
    return true;
}

void ApplianceInstance::CleanupAppliance() {
    outputIngredient = nullptr;
    currentApplianceState = ApplianceState::Waiting;
    StopRoutines();
    if (display) display->ResetApplianceView();
}

void ApplianceInstance::ForceAddCookedItem(const std::string& ingredientID) {
    ForceOutput(ingredientID, false);
    HandleCookingComplete();
}

void ApplianceInstance::ForceAddBurntItem(const std::string& ingredientID) {
    ForceOutput(ingredientID, true);
    HandleBurnComplete();
}

void ApplianceInstance::ForceOutput(const std::string& ingredientID, bool isBurnt) {
    outputIngredient = std::make_shared<IngredientInstance>(ingredientID, isBurnt);
    currentApplianceState = ApplianceState::CookingComplete;
    // A routine still running would otherwise finish later and act on the staged output.
    StopRoutines();
}

void ApplianceInstance::StopRoutines() {
    std::exchange(cookingRoutine, {}).Stop();
    std::exchange(burnRoutine, {}).Stop();
}

float ApplianceInstance::ShortenedByUpgrades(float seconds) const {
    const auto upgrades = static_cast<float>(data->PowerLevel());
    // With 10 seconds, a power level of 2 and a bonus of 0.1, this gives 10 - 10 * 2 * 0.1 = 8
    // seconds.
    return seconds - seconds * upgrades * KitchenServices::Data().ApplianceUpgradeBonus();
}
