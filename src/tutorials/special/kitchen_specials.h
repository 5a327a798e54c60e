#pragma once

#include "tutorials/special/special_tutorial_controller.h"

class CustomerSlot;
class KitchenController;

/// Shows the first customer's patience, and keeps the others waiting outside until she has been given a dish.
class PatienceTutorialController final : public SpecialTutorialController {
public:
    static constexpr auto ID = "PatienceTutorial";
    static constexpr auto PATIENCE_HIGHLIGHT_SCALE = "highlightScale";
    static constexpr auto PATIENCE_METER_TEXT = "patienceDialogue";
    static constexpr auto DELIVER_ORDER_TEXT = "orderDeliveredDialogue";

    explicit PatienceTutorialController(KitchenController& kitchen);

private:
    Routine Script() override;

    Ref<KitchenController> kitchen;
};

/// Halves the patience of the next customer in a seat, and has the player make up for it with candy.
class UseCandyTutorial final : public SpecialTutorialController {
public:
    static constexpr auto ID = "UseCandyTutorial";
    static constexpr auto STEP_1_DIALOGUE = "step1";

    UseCandyTutorial(Ref<CustomerSlot> targetCustomerSlot, Ref<Button> useCandyButton)
        : SpecialTutorialController(ID),
          targetCustomerSlot(std::move(targetCustomerSlot)),
          useCandyButton(std::move(useCandyButton)) {}

private:
    Routine Script() override;

    Ref<CustomerSlot> targetCustomerSlot;
    Ref<Button> useCandyButton;
};
