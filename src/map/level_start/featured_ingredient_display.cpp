/*
 * Chooses the dish to feature for a level, remembers it along with whether it is new, and draws
 * it. The setup method must come first; after that the update method can be called alone to redraw
 * the same dish.
 */
#include "map/level_start/featured_ingredient_display.h"

#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "framework/util/list_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;

FeaturedUIIngredientDisplay::FeaturedUIIngredientDisplay(Ref<Image> picture, Ref<Text> name,
                                                         Ref<AnimatorDriver> newAnimationController,
                                                         Ref<SceneObject> newItemNotificationIcon)
    : UIIngredientDisplay(std::move(picture), std::move(name)),
      newAnimationController(std::move(newAnimationController)),
      newItemNotificationIcon(std::move(newItemNotificationIcon)) {}

void FeaturedUIIngredientDisplay::SetupFeaturedRecipeDisplay(const LevelData& level) {
    const auto data = ServiceLocator::Get<DataManager>();
    std::string dishID = level.FeaturedMealID();
    // The fallback reads the current world, so a world must be loaded when a level names no
    // featured dish.
    if (dishID.empty()) dishID = ListUtils::First(data->CurrentWorld()->GetRequestIngredientsForLevel(level.ID()));
    featuredIngredientData = data->GetIngredientByID(dishID);
    isNew = level.IsFeaturedMealNew();
    UpdateUI();
}

void FeaturedUIIngredientDisplay::UpdateUI() {
    // Fires on each redraw while the dish is new, not just the first.
    if (isNew) newAnimationController->Trigger(NEW_ITEM_ANIMATION_TRIGGER);
    newItemNotificationIcon->SetActive(isNew);
    DisplayIngredient(featuredIngredientData);
}
