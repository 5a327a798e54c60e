#pragma once

/// One of the chef's hands, or a set of them.
enum class ChefHand { None, Left, Right, Both };

constexpr ChefHand Hands(bool left, bool right) {
    return static_cast<ChefHand>((left ? 1 : 0) | (right ? 2 : 0));
}

constexpr bool Includes(ChefHand hands, ChefHand hand) {
    return (static_cast<int>(hands) & static_cast<int>(hand)) != 0;
}

/// None stays None.
constexpr ChefHand OtherHand(ChefHand hand) {
    return Hands(Includes(hand, ChefHand::Right), Includes(hand, ChefHand::Left));
}
