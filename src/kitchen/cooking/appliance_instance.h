#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/kitchen_fwd.h"

class ApplianceData;
class ApplianceView;
class ChefController;

/// A cooking machine of one level: it makes one output at a time, which may burn if it is left there. Its station
/// owns it, and its routines run on its view, so they end with the view.
class ApplianceInstance : public Tracked {
public:
    enum class ApplianceState { Waiting, Cooking, CookingComplete };

    ApplianceInstance(std::shared_ptr<ApplianceData> data, Ref<ApplianceView> display);
    virtual ~ApplianceInstance() = default;

    const std::shared_ptr<ApplianceData>& Data() const { return data; }
    const Ref<ApplianceView>& Display() const { return display; }
    ApplianceState CurrentApplianceState() const { return currentApplianceState; }
    /// What is cooking, ready or burnt; none while waiting.
    const IngredientPtr& OutputIngredient() const { return outputIngredient; }
    bool IsCooking() const { return cookingRoutine.IsRunning(); }
    bool InstantCook() const { return instantCook; }

    virtual void InitializeInstance() = 0;
    /// The chef has arrived. False when there was nothing she could do here.
    virtual bool HandleInteraction(ChefController& chef) = 0;
    virtual float GetCookTime() const = 0;
    /// Zero or less for an output that never burns.
    virtual float GetBurnTime() const = 0;

    void BeginCooking();
    bool GiveOutputToChef(ChefController& chef);
    /// Drops the output.
    virtual void CleanupAppliance();
    /// Drops everything, at the end of a level.
    virtual void ResetAppliance() { CleanupAppliance(); }
    void ResetBurnProgress() { resetBurnStatus = true; }

    void EnterInstantCookMode() { instantCook = true; }
    void ExitInstantCookMode() { instantCook = false; }
    virtual void EnterNoBurnMode() { burnProtection = true; }
    void ExitNoBurnMode() { burnProtection = false; }

    // For tutorials, which stage an outcome without the cooking.
    void ForceAddCookedItem(const std::string& ingredientID);
    void ForceAddBurntItem(const std::string& ingredientID);

    using CookingEvent = Event<ApplianceInstance&, IngredientPtr>;
    CookingEvent OnCookingStart;
    CookingEvent OnCookingComplete;
    CookingEvent OnBurnComplete;
    /// These two carry the progress, from 0 to 1.
    Event<float> OnCookUpdate;
    Event<float> OnBurnUpdate;
    Event<> OnChefIngredientPickup;

protected:
    /// Replaces the output with its burnt form.
    virtual void BurnIngredient() = 0;
    virtual void HandleCookingComplete();
    /// In old worlds each upgrade takes a fixed share off a cooking time.
    float ShortenedByUpgrades(float seconds) const;
    bool IsBurning() const { return burnRoutine.IsRunning(); }

    IngredientPtr outputIngredient;

private:
    Routine CookingRoutine();
    Routine BurningRoutine();
    void HandleCookingStart();
    void HandleBurnComplete();
    void ForceOutput(const std::string& ingredientID, bool isBurnt);
    void StopRoutines();

    std::shared_ptr<ApplianceData> data;
    Ref<ApplianceView> display;
    ApplianceState currentApplianceState = ApplianceState::Waiting;
    RoutineHandle cookingRoutine;
    RoutineHandle burnRoutine;
    bool instantCook = false;
    bool burnProtection = false;
    bool resetBurnStatus = false;
};
