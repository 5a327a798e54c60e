#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "framework/animation/animator_driver.h"

class RecipeAppliance;
class ResourceAddress;
class SpriteRenderer;

/// The food that one recipe shows on its appliance while it cooks. Lives as long as the appliance's figure.
class CookingIngredient : public Component {
public:
    /// Each state's name is also its animator trigger.
    enum class CookingIngredientState { Inactive, Active, Cooked, Burning };
    /// By state. Where there is none, the station's output display shows the dish.
    using Pictures = std::array<SpritePtr, 4>;

    CookingIngredient(Ref<Corvane::AnimatorDriver> ingredientAnimation, Ref<SpriteRenderer> food, Pictures pictures);

    void Initialize(RecipeAppliance& recipeAppliance);
    /// From Enable to Disable it follows its appliance.
    void Enable();
    void Disable();
    CookingIngredientState CurrentDisplayState() const { return currentDisplayState; }
    void SetState(CookingIngredientState state) { currentDisplayState = state; }

protected:
    void LateStep() override;

private:
    void HandleCookingComplete() { SetState(CookingIngredientState::Cooked); }
    void HandleBurn() { SetState(CookingIngredientState::Burning); }

    Ref<Corvane::AnimatorDriver> ingredientAnimation;
    Ref<SpriteRenderer> food;
    Pictures pictures;
    Ref<RecipeAppliance> controllingAppliance;
    CookingIngredientState lastFrameState = CookingIngredientState::Inactive;
    CookingIngredientState currentDisplayState = CookingIngredientState::Inactive;
};

Template<CookingIngredient> CookingIngredientTemplate(const ResourceAddress& description);
