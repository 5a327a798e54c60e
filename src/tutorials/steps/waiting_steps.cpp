/*
 * Holds the steps that last until a certain game event. Each Begin subscribes with the step as
 * owner and completes it from the handler, and a target without the needed component skips the
 * step instead. Begin runs after the record's settings have been applied, so where it sets the
 * input blocker, its choice replaces the record's.
 */
#include "tutorials/steps/waiting_steps.h"

#include "engine/ui/controls/button.h"
#include "kitchen/cooking/appliance_instance.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/customer_slot.h"
#include "map/path/map_node_controller.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/special/special_tutorial_controller.h"

using namespace Corvane;

namespace {

/// Nothing else can be tapped meanwhile, so what has failed this often will never work.
constexpr int MOST_FAILED_INTERACTIONS = 3;

} // namespace

void DialogueTutorialStep::Begin() {
    TMan().SetInputBlocked(true);
    TMan().DialogueBox()->OnContinueButtonPressed.Add(this, [this] { Complete(); });
}

void WaitForButtonInteraction::Begin() {
    TMan().SetInputBlocked(false);
    if (const auto button = TargetOrSkip<Button>()) button->OnClick.Add(this, [this] { Complete(); });
}

void WaitForChefInteractionStep::Begin() {
    TMan().SetInputBlocked(false);
    const auto station = TargetOrSkip<KitchenItemSlot>();
    if (!station) return;
    // The tap is only the start of the chef's walk. Input and pointer stay off until
    // HandleChefInteraction hears how it ended.
    station->OnKitchenSlotSelected.Add(this, [] {
        TMan().SetInputBlocked(true);
        TMan().SetPointerState(TutorialPointer::PointerState::Off);
    });
    station->OnChefInteraction.Add(this, &WaitForChefInteractionStep::HandleChefInteraction);
}

void WaitForChefInteractionStep::HandleChefInteraction(KitchenItemSlot& /*station*/, bool success) {
    if (success) return Complete();
    // The first and second failure give the player another try, and the third skips the step. It
    // returns at once because skipping completes the step, which may then be gone.
    if (++failures == MOST_FAILED_INTERACTIONS) return Skip("the chef can do nothing there");
    TMan().SetInputBlocked(false);
    TMan().SetPointerState(Data().pointerState);
}

void WaitForCustomerSelect::Begin() {
    TMan().SetInputBlocked(false);
    if (const auto seat = TargetOrSkip<CustomerSlot>()) seat->OnKitchenSlotSelected.Add(this, [this] { Complete(); });
}

void WaitForNodeInteraction::Begin() {
    TMan().SetInputBlocked(false);
    if (const auto node = TargetOrSkip<MapNodeController>()) node->OnMapNodeSelected.Add(this, [this] { Complete(); });
}

void WaitForIngredientCooked::Begin() {
    const auto station = TargetOrSkip<ApplianceSlot>();
    if (!station) return;
    if (!station->IsFilled()) return Skip("the station is empty");

    ApplianceInstance& appliance = *station->Instance();
    // Used both as the event's handler and for the direct check below, so a null output or another
    // ingredient is passed over in either case.
    const auto completeIfWanted = [this](ApplianceInstance&, const IngredientPtr& output) {
        if (output && output->IngredientID() == Extra("ingredient")) Complete();
    };
    appliance.OnCookingComplete.Add(this, completeIfWanted);
    // With instant cooking, or after a line that was read slowly, it is done already.
    if (appliance.CurrentApplianceState() == ApplianceInstance::ApplianceState::CookingComplete) {
        completeIfWanted(appliance, appliance.OutputIngredient());
    }
}

void WaitForPopupOpen::Begin() {
    ServiceLocator::Get<PopupManager>()->OnPopupOpened.Add(this, [this](Ref<Popup> popup) {
        if (popup->PopupID() == Extra("targetPopupID")) Complete();
    });
}

void WaitForPopupClosed::Begin() {
    ServiceLocator::Get<PopupManager>()->OnPopupClosed.Add(this, [this](Ref<Popup> popup) {
        if (popup->PopupID() == Extra("targetPopupID")) Complete();
    });
}

void SpecialTutorialStep::Begin() {
    specialTutorialController = TMan().GetSpecialTutorialController(Extra("stepID"));
    // It belongs to a scene or a world that is not shown.
    if (!specialTutorialController) return Abandon();
    // Has to come before the start, since a script may be complete before StartSpecialTutorial
    // returns and its event would then go unheard.
    specialTutorialController->OnSpecialTutorialComplete.Add(this, [this] { Complete(); });
    specialTutorialController->StartSpecialTutorial(Data().extraInfo);
}

void SpecialTutorialStep::CleanupTutorialStep() {
    TutorialStep::CleanupTutorialStep();
    // Stops a script that is still running when the step ends early, for example through
    // OnPlayerStuck. The pointer is null if the step was abandoned.
    if (specialTutorialController) specialTutorialController->StopSpecialTutorial();
}
