/*
 * Gathers the references through which the kitchen controller reaches the scene, so that they can
 * be handed over as one value. It holds no logic of its own.
 */
#pragma once

#include "engine/core/ref.h"

#include <vector>

// Declared only by name, which keeps this header light. Code that calls into a part has to include
// that part's own header as well.
class ApplianceSlot;
class ChefController;
class CustomerSlot;
class HoldingTray;
class IngredientSlot;
class KitchenPowerUpIntroController;
class KitchenStage;
class KitchenTransitionsAnimationController;
class KitchenTutorialController;
class KitchenUIController;
class LevelFailAnimationController;
class PauseMenuController;
class TrashCan;

/// The pieces of the kitchen scene that the kitchen controller directs. Slot numbers in the content count from 1.
struct KitchenParts {
    Ref<KitchenStage> stage;
    Ref<ChefController> chef;
    Ref<TrashCan> trash;
    Ref<HoldingTray> holdingTray;
    // Vectors count from 0, so a slot number from the content cannot serve as an index into these
    // lists as it stands.
    std::vector<Ref<ApplianceSlot>> applianceSlots;
    std::vector<Ref<IngredientSlot>> fridgeIngredientSlots;
    std::vector<Ref<IngredientSlot>> shelfIngredientSlots;
    std::vector<Ref<CustomerSlot>> customerSlots;

    Ref<KitchenUIController> kitchenUI;
    Ref<PauseMenuController> gameplayPauseScreen;
    Ref<KitchenTransitionsAnimationController> kitchenTransitionsAnimationController;
    Ref<LevelFailAnimationController> failAnimationController;
    Ref<KitchenPowerUpIntroController> kitchenPowerUpIntroController;
    Ref<KitchenTutorialController> kitchenTutorialController;
};
