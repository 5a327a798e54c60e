/*
 * Changes the picture and animation of a food as its appliance cooks and burns it. The appliance's
 * events only store the wanted state; LateStep compares it with the state last shown and applies
 * the difference. Initialize has to come before Enable and Disable, as both reach through the
 * appliance.
 */
#include "kitchen/views/cooking_ingredient.h"

#include "app/streaming/resource_address.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/look/bundle_records.h"

using namespace Corvane;

CookingIngredient::CookingIngredient(Ref<AnimatorDriver> ingredientAnimation, Ref<SpriteRenderer> food,
                                     Pictures pictures)
    : ingredientAnimation(std::move(ingredientAnimation)), food(std::move(food)), pictures(std::move(pictures)) {}

void CookingIngredient::Initialize(RecipeAppliance& recipeAppliance) {
    controllingAppliance = recipeAppliance;
}

void CookingIngredient::Enable() {
    // Drops handlers from an earlier Enable, which would otherwise be subscribed twice. The
    // Inactive it sets is overwritten on the next line, before LateStep can show it.
    Disable();
    SetState(CookingIngredientState::Active);
    controllingAppliance->OnCookingComplete.Add(this, &CookingIngredient::HandleCookingComplete);
    controllingAppliance->OnBurnComplete.Add(this, &CookingIngredient::HandleBurn);
}

void CookingIngredient::Disable() {
    SetState(CookingIngredientState::Inactive);
    controllingAppliance->OnCookingComplete.RemoveAll(this);
    controllingAppliance->OnBurnComplete.RemoveAll(this);
}

void CookingIngredient::LateStep() {
    // The exchange stores the new state and returns the old one. Changes within one frame collapse
    // into the last: Active followed by Cooked triggers only Cooked.
    if (std::exchange(lastFrameState, currentDisplayState) == currentDisplayState) return;
    food->SetSprite(pictures.at(static_cast<size_t>(currentDisplayState)));
    ingredientAnimation->Trigger(EnumName(currentDisplayState));
}

Template<CookingIngredient> CookingIngredientTemplate(const ResourceAddress& description) {
    return {description.FileAddress(), [record = LoadBundleRecord(description)](Ref<SceneObject> root) {
                // The slots follow the enum's order, because LateStep uses the state's number as
                // index; Inactive is 0 and so clears the picture.
                const CookingIngredient::Pictures pictures{nullptr, SpriteAt(record, "active"),
                                                           SpriteAt(record, "cooked"), SpriteAt(record, "burning")};
                return root->AddComponent<CookingIngredient>(AddAnimator(root, "kitchen_food"),
                                                             root->AddComponent<SpriteRenderer>(nullptr, 1), pictures);
            }};
}
