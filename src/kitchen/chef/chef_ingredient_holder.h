#pragma once

#include "engine/core/ref.h"
#include "kitchen/chef/chef_hand.h"
#include "kitchen/cooking/ingredient_instance.h"

class IngredientDisplay;

/// The chef's two hands: what each holds, and since when. Her body owns it.
class ChefIngredientHolder {
public:
    ChefIngredientHolder(Ref<IngredientDisplay> leftHandDisplay, Ref<IngredientDisplay> rightHandDisplay);

    /// The left hand fills first. With none free, nothing happens.
    void AddItem(IngredientPtr item);
    /// Returns what those hands held, left first.
    IngredientList EmptyHands(ChefHand hands);
    /// Throws unless asked for a single hand.
    IngredientPtr GetItem(ChefHand hand) const;

    int Count() const;
    ChefHand GetFilledHands() const;
    ChefHand GetFreeHands() const;
    /// Of two items picked up in the same second, the right one counts as older.
    ChefHand GetOldestItemHand() const;

    /// Shows the items that have been picked up since the last call.
    void UpdateHandVisibility();
    /// Whether the carrying pose has to be brought up to date.
    bool HeldDirty() const { return heldDirty; }
    void SetHeldDirty(bool dirty) { heldDirty = dirty; }

private:
    struct HoldData {
        Ref<IngredientDisplay> display;
        IngredientPtr heldIngredient = nullptr;
        int64_t timePickedUp = 0;
    };

    HoldData leftHandData;
    HoldData rightHandData;
    bool heldDirty = false;
};
