/*
 * Turns the type text of a step record into the object that plays the step. A constant table pairs
 * each text with a function that builds its kind, and a new kind needs a row there before its
 * records can be played.
 */
#include "tutorials/steps/step_kinds.h"

#include "tutorials/steps/data_steps.h"
#include "tutorials/steps/waiting_steps.h"

namespace {

using Maker = std::shared_ptr<TutorialStep> (*)(std::shared_ptr<const TutorialStepData>);

// Each instantiation is a plain function with the signature of Maker, which lets kinds of
// different classes share one table. Kind must be constructible from the record pointer alone.
template <class Kind>
std::shared_ptr<TutorialStep> Make(std::shared_ptr<const TutorialStepData> data) {
    return std::make_shared<Kind>(std::move(data));
}

/// The popup steps share the name of their constant, but not its value.
const std::pair<std::string_view, Maker> KINDS[] = {
    {DialogueTutorialStep::DIALOGUE_TUTORIAL_TYPE, Make<DialogueTutorialStep>},
    {WaitForButtonInteraction::WAIT_FOR_BUTTON_STEP, Make<WaitForButtonInteraction>},
    {WaitForChefInteractionStep::CHEF_INTERACTION_TUTORIAL_TYPE, Make<WaitForChefInteractionStep>},
    {WaitForCustomerSelect::WAIT_FOR_CUSTOMER_INTERACTION, Make<WaitForCustomerSelect>},
    {WaitForNodeInteraction::WAIT_FOR_NODE_STEP, Make<WaitForNodeInteraction>},
    {WaitForIngredientCooked::WAIT_FOR_INGREDIENT_COOK, Make<WaitForIngredientCooked>},
    {WaitForPopupOpen::WAIT_FOR_POPUP_KEY, Make<WaitForPopupOpen>},
    {WaitForPopupClosed::WAIT_FOR_POPUP_KEY, Make<WaitForPopupClosed>},
    {SpecialTutorialStep::SPECIAL_TUTORIAL_STEP, Make<SpecialTutorialStep>},
    {ForceSpawnCustomer::FORCE_SPAWN_CUSTOMER, Make<ForceSpawnCustomer>},
    {SetCustomerSpawning::TUTORIAL_STEP_ID, Make<SetCustomerSpawning>},
    {SetIngredientBurning::SET_INGREDIENT_BURNING_STEP, Make<SetIngredientBurning>},
    {AddIngredientToRecipeAppliance::TUTORIAL_TYPE_KEY, Make<AddIngredientToRecipeAppliance>},
    {SetFlagTutorialStep::SET_FLAG_TUTORIAL_TYPE, Make<SetFlagTutorialStep>},
};

} // namespace

std::shared_ptr<TutorialStep> CreateTutorialStep(std::shared_ptr<const TutorialStepData> data) {
    for (const auto& [type, make] : KINDS) {
        // The record is moved only on a match, and the loop is left at once, so no later
        // comparison reads an emptied pointer.
        if (data->tutorialType == type) return make(std::move(data));
    }
    return nullptr;
}
