#include "tutorials/steps/step_kinds.h"

#include "tutorials/steps/data_steps.h"
#include "tutorials/steps/waiting_steps.h"

namespace {

template <class... Kinds>
std::shared_ptr<TutorialStep> CreateOneOf(const std::shared_ptr<const TutorialStepData>& data) {
    std::shared_ptr<TutorialStep> step;
    ((data->tutorialType == Kinds::TYPE ? void(step = std::make_shared<Kinds>(data)) : void()), ...);
    return step;
}

} // namespace

std::shared_ptr<TutorialStep> CreateTutorialStep(std::shared_ptr<const TutorialStepData> data) {
    return CreateOneOf<DialogueTutorialStep, WaitForButtonInteraction, WaitForChefInteractionStep,
                       WaitForCustomerSelect, WaitForNodeInteraction, WaitForIngredientCooked, WaitForPopupOpen,
                       WaitForPopupClosed, SpecialTutorialStep, ForceSpawnCustomer, SetCustomerSpawning,
                       SetIngredientBurning, AddIngredientToRecipeAppliance, SetFlagTutorialStep>(data);
}
