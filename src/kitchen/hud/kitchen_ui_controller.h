#pragma once

#include <string>

#include "framework/animation/animator_driver.h"
#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/kitchen_fwd.h"

class Button;
class FillBar;
class GoalMeter;
class KitchenController;
class KitchenRecipeInstructionDisplay;
class KitchenTransitionsAnimationController;
class KitchenUIClosedSignController;
class TextDisplay;
template <class Number>
class RuleInstance;

/// The kitchen's head-up display: the level's rules, the fever meter, the candy button, the recipe bar and the closed
/// sign. It lives as long as the scene, and is initialized and cleaned up with every attempt at a level.
class KitchenUIController : public Component {
public:
    struct Parts {
        Ref<GoalMeter> currencyEarnedDisplay;
        Ref<GoalMeter> customersServedDisplay;
        Ref<TextDisplay> customersSeatedDisplay;
        Ref<TextDisplay> timerDisplay;
        Ref<SceneObject> burnRestriction;
        Ref<SceneObject> walkoutRestriction;
        Ref<SceneObject> trashRestriction;
        Ref<FillBar> feverBar;
        Ref<Corvane::AnimatorDriver> feverAnimationController;
        Ref<Corvane::AnimatorDriver> instantCookAnimator;
        Ref<Button> pauseButton;
        Ref<Button> candyButton;
        Ref<KitchenRecipeInstructionDisplay> kitchenRecipeDisplay;
        Ref<KitchenUIClosedSignController> closedSign;
    };

    explicit KitchenUIController(Parts parts) : parts(std::move(parts)) {}

    void InitializeKitchenUI(KitchenController& kitchen, KitchenTransitionsAnimationController& transitions);
    /// May be called twice in a row.
    void CleanupUI();
    /// Called after a continue that lets customers in again.
    void PlayResetAnimations();

    // The recipe bar shows a dish that was picked in the pause menu until it is cooked, or the order of a customer who
    // was tapped until she gets a dish or leaves, or else the order of the least patient customer.
    /// Each playing frame; none in an empty restaurant.
    void UpdateLeastPatientCustomer(const CustomerPtr& customer);
    void SetOverrideCustomer(const CustomerPtr& customer);
    void SetOverrideIngredient(const std::string& ingredientID);
    void HandleIngredientCompleted(ApplianceInstance& appliance, IngredientPtr output);

    void HandleCandyButton();
    const Parts& GetParts() const { return parts; }

    void LateStep() override;

private:
    template <class Number>
    Ref<RuleInstance<Number>> Follow(const char* ruleType, SceneObject& display,
                                     void (KitchenUIController::*handler)());
    void RefreshRules();
    void HandleCustomersServedUpdate();
    void HandleCustomersSeatedUpdate();
    void HandleCurrencyEarnedUpdate();
    void HandleTimerUpdate();
    void CloseForTheDay();

    void UpdateFeverBar(float percent);
    void EnableFever();
    void DisableFever();
    void EnableInstantCook();
    void DisableInstantCook();

    void DisplayRecipeByCustomer(const CustomerPtr& customer);
    void ClearOverrideCustomer();

    Parts parts;
    Ref<KitchenController> kitchenController;
    Ref<KitchenTransitionsAnimationController> kitchenTransitionsAnimationController;
    Ref<RuleInstance<int32_t>> servedRule;
    Ref<RuleInstance<int32_t>> seatedRule;
    Ref<RuleInstance<int64_t>> currencyRule;
    Ref<RuleInstance<float>> timeRule;
    int shownSeconds = -1;
    CustomerPtr overrideCustomerInstance;
    std::string overrideIngredientID;
};
