/*
 * Tracks for two hands the ingredient held, the time it was picked up and the display that draws
 * it. Adding and emptying change a hand's ingredient and its display content together and raise
 * the dirty flag, which stays up until SetHeldDirty lowers it. Switching the display object on or
 * off is a separate step, left to UpdateHandVisibility.
 */
#include "kitchen/chef/chef_ingredient_holder.h"

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "kitchen/views/ingredient_display.h"
#include "progression/clock/date_utils.h"

ChefIngredientHolder::ChefIngredientHolder(Ref<IngredientDisplay> leftHandDisplay,
                                           Ref<IngredientDisplay> rightHandDisplay)
    : leftHandData{std::move(leftHandDisplay)}, rightHandData{std::move(rightHandDisplay)} {}

void ChefIngredientHolder::AddItem(IngredientPtr item) {
    HoldData& hand = leftHandData.heldIngredient ? rightHandData : leftHandData;
    if (hand.heldIngredient) return;
    // The display reads the item before the move below leaves the pointer null.
    hand.display->DisplayIngredient(*item);
    hand.heldIngredient = std::move(item);
    hand.timePickedUp = DateUtils::UnixTime();
    heldDirty = true;
}

IngredientList ChefIngredientHolder::EmptyHands(ChefHand hands) {
    IngredientList items;
    for (const auto& [side, hand] : {std::pair{ChefHand::Left, &leftHandData}, {ChefHand::Right, &rightHandData}}) {
        if (!Includes(hands, side) || !hand->heldIngredient) continue;
        // The exchange leaves the hand null, so it counts as free at once. Its old pick-up time
        // stays, but is not read until the hand is filled again.
        items.push_back(std::exchange(hand->heldIngredient, nullptr));
        hand->display->ClearIngredient();
    }
    heldDirty = true;
    return items;
}

IngredientPtr ChefIngredientHolder::GetItem(ChefHand hand) const {
    if (hand == ChefHand::Left) return leftHandData.heldIngredient;
    if (hand == ChefHand::Right) return rightHandData.heldIngredient;
    throw std::invalid_argument(Format("[{0}] GetItem was not called with a single hand, it was called with: {1}",
                                       "ChefIngredientHolder", EnumName(hand)));
}

int ChefIngredientHolder::Count() const {
    return (leftHandData.heldIngredient ? 1 : 0) + (rightHandData.heldIngredient ? 1 : 0);
}

ChefHand ChefIngredientHolder::GetFilledHands() const {
    return Hands(leftHandData.heldIngredient != nullptr, rightHandData.heldIngredient != nullptr);
}

ChefHand ChefIngredientHolder::GetFreeHands() const {
    return Hands(!leftHandData.heldIngredient, !rightHandData.heldIngredient);
}

ChefHand ChefIngredientHolder::GetOldestItemHand() const {
    // With one item or none, the filled set is already the answer. With two, times of 100 on the
    // left and 103 on the right give Left.
    if (GetFilledHands() != ChefHand::Both) return GetFilledHands();
    return leftHandData.timePickedUp < rightHandData.timePickedUp ? ChefHand::Left : ChefHand::Right;
}

void ChefIngredientHolder::UpdateHandVisibility() {
    for (const HoldData* hand : {&leftHandData, &rightHandData}) {
        hand->display->Object().SetActive(hand->heldIngredient != nullptr);
    }
}
