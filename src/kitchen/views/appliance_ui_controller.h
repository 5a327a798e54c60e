#pragma once

#include "engine/core/event.h"
#include "framework/animation/animator_driver.h"
#include "kitchen/cooking/ingredient_instance.h"

class AbstractIngredientDisplay;
class FillBar;
class TextDisplay;

/// What a station shows about its contents: the inputs, the waiting output, the cooking and burning bars and the
/// power-ups at work on it. It is hidden until its station has a use for it.
class ApplianceUIController : public Component {
public:
    enum class CookingBars { None, Cooking, Burning };

    /// The tray has only an output, and the trash nothing at all.
    struct Parts {
        Ref<AbstractIngredientDisplay> outputDisplay = {};
        std::vector<Ref<AbstractIngredientDisplay>> inputIngredientDisplay = {};
        Ref<FillBar> cookBar = {};
        Ref<FillBar> burnBar = {};
        Ref<Corvane::AnimatorDriver> instantCookAnimator = {};
        Ref<Corvane::AnimatorDriver> dontBurnAnimator = {};
    };

    explicit ApplianceUIController(Parts parts) : parts(std::move(parts)) {}

    void InitializeUI();
    void ClearUI();
    /// None hides the output.
    void ShowOutput(const IngredientPtr& item);
    void SetIngredientDisplay(const IngredientList& inputs);

    const Ref<AbstractIngredientDisplay>& OutputDisplay() const { return parts.outputDisplay; }
    const Ref<FillBar>& CookBar() const { return parts.cookBar; }
    const Ref<FillBar>& BurnBar() const { return parts.burnBar; }
    CookingBars CurrentCookBar() const { return currentCookBar; }
    void SetCurrentCookBar(CookingBars bar);

    void PlayInstantCook();
    void StartDontBurn();
    void EndDontBurn();

protected:
    void StartStep() override;

private:
    /// In a row where the output will be, or above an output that still waits there.
    void ArrangeInputs();

    Parts parts;
    size_t inputCount = 0;
    CookingBars currentCookBar = CookingBars::None;
    bool uiInitialized = false;
    bool showsDontBurn = false;
};

/// The trash can's display, which floats up the fee for using it.
class TrashUIController : public ApplianceUIController {
public:
    TrashUIController(Ref<Corvane::AnimatorDriver> trashUsageCostTextController, Ref<TextDisplay> trashUsageCostText);

    void DisplayTrashCanUsageCost(int64_t amount);

private:
    Ref<Corvane::AnimatorDriver> trashUsageCostTextController;
    Ref<TextDisplay> trashUsageCostText;
};
