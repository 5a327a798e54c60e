#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "framework/animation/animator_driver.h"
#include "kitchen/kitchen_fwd.h"

class ApplianceUIController;
class RecipeAppliance;
class ResourceAddress;
class SpriteRenderer;

/// The figure of an appliance, which follows the appliance's events: it works, steams, smokes and sounds, and keeps
/// the station's bars and output up to date. The appliance's routines run on it.
class ApplianceView : public Component {
public:
    enum class ApplianceVisualState { Idle, Cooking, Burning };

    /// The pictures of one upgrade level.
    struct Skin {
        SpritePtr idle;
        SpritePtr active;
        SpritePtr burning;
    };

    struct Parts {
        Ref<Corvane::AnimatorDriver> applianceAnimationController;
        Ref<SpriteRenderer> body;
        Ref<SceneObject> foodRoot;
        OrderedMap<std::string, Skin> skins;
        std::string cookingSound;
    };

    explicit ApplianceView(Parts parts) : parts(std::move(parts)) {}

    virtual void Initialize(ApplianceInstance& appliance, ApplianceUIController& ui);
    virtual void CleanupApplianceView();
    void ResetApplianceView();
    ApplianceVisualState CurrentState() const { return currentState; }

protected:
    void LateStep() override;

    Parts parts;
    Ref<ApplianceUIController> viewUI;

private:
    void HandleCookingStart();
    void HandleCookingProgress(float progress);
    void HandleCookingComplete();
    void HandleBurnProgress(float progress);
    void HandleBurnComplete();
    void HandleChefPickup() { ResetApplianceView(); }
    void UpdateOutputDisplay();
    void SetWarnings(int count);

    Ref<ApplianceInstance> controller;
    Skin skin;
    ApplianceVisualState previousState = ApplianceVisualState::Idle;
    ApplianceVisualState currentState = ApplianceVisualState::Idle;
    int warnings = 0;
};

/// The figure of a recipe appliance, which also shows the inputs and has a place for the food that is cooking.
class RecipeApplianceView : public ApplianceView {
public:
    using ApplianceView::ApplianceView;

    void Initialize(ApplianceInstance& appliance, ApplianceUIController& ui) override;
    void CleanupApplianceView() override;
    const Ref<SceneObject>& FoodRoot() const { return parts.foodRoot; }

private:
    void HandleIngredientUpdate();

    Ref<RecipeAppliance> recipeApplianceInstance;
};

/// Both build the figure from its description in a world's bundle; see docs/kitchen.md.
Template<ApplianceView> ApplianceViewTemplate(const ResourceAddress& description);
Template<RecipeApplianceView> RecipeApplianceViewTemplate(const ResourceAddress& description);
