#pragma once

#include "engine/core/event.h"
#include "kitchen/chef/chef_ingredient_holder.h"
#include "kitchen/chef/chef_walking_target.h"

namespace Corvane::inline Animation {
class AnimatorDriver;
}
class ChefBody;
class ChefHead;

/// The figure that the player sends round the kitchen. She walks where the kitchen tells her, faces one of eight
/// ways, looks larger nearer the front, and carries one item in each hand. Lives as long as the kitchen scene.
class ChefController : public Component {
public:
    using ChefDirection = ::ChefDirection;
    using ChefHand = ::ChefHand;

    /// Dresses her in the player's chosen head and body.
    void InitializeChef();
    /// She has `minScale` at the top of the bounds and `maxScale` at their bottom.
    void SetPerspective(Rect scalingBounds, float minScale, float maxScale);

    // Hands
    /// With full hands she takes nothing, and puts down whatever she holds that equals the item.
    bool AddItem(const IngredientPtr& item);
    IngredientList EmptyHands(ChefHand hands);
    ChefIngredientHolder& HeldItems() const;
    int GetHeldItemCount() const { return HeldItems().Count(); }
    ChefHand GetFreeHands() const { return HeldItems().GetFreeHands(); }
    ChefHand GetFullHands() const { return HeldItems().GetFilledHands(); }
    ChefHand GetOldestItemHand() const { return HeldItems().GetOldestItemHand(); }
    ChefHand GetNewestItemHand() const { return OtherHand(GetOldestItemHand()); }
    ChefHand GetBurntItems() const;
    ChefHand GetItemHand(const std::string& ingredientID) const;
    IngredientPtr GetItem(ChefHand hand) const { return HeldItems().GetItem(hand); }
    IngredientPtr GetOldestItem() const { return GetOtherItem(GetOldestItemHand()); }
    /// Like GetItem, but none for anything other than a single hand.
    IngredientPtr GetOtherItem(ChefHand hand) const;
    /// Oldest first.
    IngredientList GetHeldIngredients() const;

    // Walking
    /// One frame's step. True once she stands on the target.
    bool MoveTowards(const IChefWalkingTarget& target);
    void StopWalkingAnimation();
    ChefDirection Facing() const { return currentFacingDirection; }
    void SetFacing(ChefDirection direction);
    static ChefDirection DirectionOf(Vec2 way);

    // Acting
    void PlayIntroAnimation();
    void PlayOutroAnimation(bool didWin);
    void PlayResetAnimation();
    Ref<Corvane::AnimatorDriver> ChefBodyAnimation() const;
    Ref<Corvane::AnimatorDriver> ChefHeadAnimation() const;

    bool IsWalking() const { return isWalking; }

protected:
    void EnableStep() override;
    void FrameStep() override;

private:
    void LoadChefCustomizations();
    void ForceUpdateFacingAnimation();
    void UpdateScaling();
    void UpdateCarrying();
    void SetWalking(bool walking);
    void Trigger(const char* trigger);
    void SetBoolean(const char* flag, bool value);

    Ref<ChefBody> chefBodyObject;
    Ref<ChefHead> chefHeadObject;
    Rect chefScalingBounds{};
    float minScale = 1;
    float maxScale = 1;
    ChefDirection currentFacingDirection = ChefDirection::Down;
    bool facingDirty = false;
    bool isWalking = false;
};
