#pragma once

#include "tutorials/steps/tutorial_step.h"

class KitchenItemSlot;
class SpecialTutorialController;

/// Waits for the continue button, with all else blocked.
class DialogueTutorialStep final : public VisibleTutorialStep {
public:
    static constexpr auto DIALOGUE_TUTORIAL_TYPE = "dialogue";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Waits for a click on the target.
class WaitForButtonInteraction final : public VisibleTutorialStep {
public:
    static constexpr auto WAIT_FOR_BUTTON_STEP = "WaitForButtonInteraction";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Waits until the chef has been sent to the target and has done something there. Taps are blocked while she walks.
class WaitForChefInteractionStep final : public VisibleTutorialStep {
public:
    static constexpr auto CHEF_INTERACTION_TUTORIAL_TYPE = "WaitForChefInteraction";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
    void HandleChefInteraction(KitchenItemSlot& station, bool success);

    int failures = 0;
};

/// Waits for a tap on the target, which is a seat.
class WaitForCustomerSelect final : public VisibleTutorialStep {
public:
    static constexpr auto WAIT_FOR_CUSTOMER_INTERACTION = "WaitForCustomerSelect";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Waits for a tap on the target, which is a node of the map.
class WaitForNodeInteraction final : public VisibleTutorialStep {
public:
    static constexpr auto WAIT_FOR_NODE_STEP = "WaitForNodeInteraction";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Waits until the target appliance has made the "ingredient".
class WaitForIngredientCooked final : public VisibleTutorialStep {
public:
    static constexpr auto WAIT_FOR_INGREDIENT_COOK = "WaitForIngredientCooked";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Waits until the popup "targetPopupID" has opened.
class WaitForPopupOpen final : public VisibleTutorialStep {
public:
    static constexpr auto WAIT_FOR_POPUP_KEY = "WaitForPopupOpen";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Waits until the popup "targetPopupID" has closed.
class WaitForPopupClosed final : public VisibleTutorialStep {
public:
    static constexpr auto WAIT_FOR_POPUP_KEY = "WaitForPopupClosed";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
};

/// Runs the special tutorial "stepID" on the step's own keys.
class SpecialTutorialStep final : public VisibleTutorialStep {
public:
    static constexpr auto SPECIAL_TUTORIAL_STEP = "SpecialTutorialStep";
    using VisibleTutorialStep::VisibleTutorialStep;

private:
    void Begin() override;
    void CleanupTutorialStep() override;

    Ref<SpecialTutorialController> specialTutorialController;
};
