#pragma once

#include "framework/animation/animator_driver.h"
#include "kitchen/chef/chef_ingredient_holder.h"

class ChefBodyData;
class ChefHeadData;

/// The chef from the neck down, with the hands that carry things.
class ChefBody : public Component {
public:
    ChefBody(Ref<Corvane::AnimatorDriver> bodyAnimation, Ref<IngredientDisplay> leftHandItemDisplay,
             Ref<IngredientDisplay> rightHandItemDisplay);

    /// From here on an item shows in a hand when the carrying animation has raised that hand.
    void Initialize();
    const Ref<Corvane::AnimatorDriver>& BodyAnimation() const { return bodyAnimation; }
    ChefIngredientHolder& HeldItems() { return heldItems; }

private:
    void UpdateHandVisibility() { heldItems.UpdateHandVisibility(); }

    Ref<Corvane::AnimatorDriver> bodyAnimation;
    ChefIngredientHolder heldItems;
};

/// The chef's head, which is chosen apart from the body and takes the same animator parameters.
class ChefHead : public Component {
public:
    explicit ChefHead(Ref<Corvane::AnimatorDriver> headAnimation) : headAnimation(std::move(headAnimation)) {}

    const Ref<Corvane::AnimatorDriver>& HeadAnimation() const { return headAnimation; }

private:
    Ref<Corvane::AnimatorDriver> headAnimation;
};

Ref<ChefBody> MakeChefBody(const ChefBodyData& look, Ref<SceneObject> parent);
Ref<ChefHead> MakeChefHead(const ChefHeadData& look, Ref<SceneObject> parent);
