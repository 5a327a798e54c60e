#pragma once

#include "engine/scene/component.h"
#include "kitchen/cooking/ingredient_instance.h"

class ChefController;
class SortingGroup;

/// Watches the chef: keeps her drawn between what is behind and in front of her, and gives her steps and her hands
/// their sounds.
class ChefEffects : public Component {
public:
    ChefEffects(Ref<ChefController> chef, Ref<SortingGroup> group) : chef(std::move(chef)), group(std::move(group)) {}

protected:
    void LateStep() override;

private:
    void SoundSteps();
    void SoundHands() const;

    Ref<ChefController> chef;
    Ref<SortingGroup> group;
    IngredientList lastHeld;
    float untilNextStep = 0;
    bool leftFoot = false;
};
