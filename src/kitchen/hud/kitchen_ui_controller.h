#pragma once

#include "engine/scene/component.h"
#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/kitchen_fwd.h"

class KitchenController;
class KitchenTransitionsAnimationController;

/// The kitchen's head-up display.
// TODO: show the rules, the fever meter, the candy button, the recipe bar and the closed sign.
class KitchenUIController : public Component {
public:
    void InitializeKitchenUI(KitchenController&, KitchenTransitionsAnimationController&) {}
    /// May be called twice in a row.
    void CleanupUI() {}
    /// Each playing frame; none in an empty restaurant.
    void UpdateLeastPatientCustomer(const CustomerPtr&) {}
    void SetOverrideCustomer(const CustomerPtr&) {}
    void HandleIngredientCompleted(ApplianceInstance&, IngredientPtr) {}
    /// Called after a continue that lets customers in again.
    void PlayResetAnimations() {}
};
