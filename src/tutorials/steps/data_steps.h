#pragma once

#include "tutorials/steps/tutorial_step.h"

/// Seats a customer with the order "orderID" in the seat "slotID".
class ForceSpawnCustomer final : public DataTutorialStep {
public:
    static constexpr auto FORCE_SPAWN_CUSTOMER = "ForceSpawnCustomer";
    using DataTutorialStep::DataTutorialStep;

private:
    void Begin() override;
};

/// Stops or resumes the level's own customers, by "customerSpawnState".
class SetCustomerSpawning final : public DataTutorialStep {
public:
    static constexpr auto TUTORIAL_STEP_ID = "SetCustomerSpawnState";
    using DataTutorialStep::DataTutorialStep;

private:
    void Begin() override;
};

/// Leaves the "burntIngredient" on the target appliance.
class SetIngredientBurning final : public DataTutorialStep {
public:
    static constexpr auto SET_INGREDIENT_BURNING_STEP = "SetBurntIngredient";
    using DataTutorialStep::DataTutorialStep;

private:
    void Begin() override;
};

/// Puts the ingredient "ingredientID" into the target appliance, which may start it.
class AddIngredientToRecipeAppliance final : public DataTutorialStep {
public:
    static constexpr auto TUTORIAL_TYPE_KEY = "AddIngredientToRecipeAppliance";
    using DataTutorialStep::DataTutorialStep;

private:
    void Begin() override;
};

/// Sets the player flag "flagID" before the segment is complete.
class SetFlagTutorialStep final : public DataTutorialStep {
public:
    static constexpr auto SET_FLAG_TUTORIAL_TYPE = "SetFlag";
    using DataTutorialStep::DataTutorialStep;

private:
    void Begin() override;
};
