#pragma once

#include "framework/animation/animator_driver.h"
#include "kitchen/views/ingredient_display.h"

class LevelData;

/// The dish that a level is about, with its name, and a sticker when the player has not cooked it before.
class FeaturedUIIngredientDisplay : public UIIngredientDisplay {
public:
    static constexpr auto NEW_ITEM_ANIMATION_TRIGGER = "New";

    FeaturedUIIngredientDisplay(Ref<Image> picture, Ref<Text> name, Ref<Corvane::AnimatorDriver> newAnimationController,
                                Ref<SceneObject> newItemNotificationIcon);

    /// Without a featured dish, the level's first one is shown.
    void SetupFeaturedRecipeDisplay(const LevelData& level);
    /// Shows the dish at the level to which it is upgraded now.
    void UpdateUI();

private:
    Ref<Corvane::AnimatorDriver> newAnimationController;
    Ref<SceneObject> newItemNotificationIcon;
    std::shared_ptr<IngredientData> featuredIngredientData;
    bool isNew = false;
};
