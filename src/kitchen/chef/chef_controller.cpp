/*
 * Moves the chef, keeps track of her facing and sends animation signals to her body and head
 * together. InitializeChef has to run first, since the held items and both animators are reached
 * through the figures it makes. SetFacing only records a change and raises a dirty flag; FrameStep
 * turns that flag into one animator trigger, and updates the carrying flags when the holder
 * reports a change. Her scale is worked out afresh each frame from her height in the kitchen.
 */
#include "kitchen/chef/chef_controller.h"

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "framework/animation/animator_driver.h"
#include "kitchen/chef/chef_figure.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

#include <numbers>

using namespace Corvane;

namespace {

/// World units a second. The floor is seen at a slant, so the same stride covers less of the screen's height.
constexpr Vec2 WALK_VELOCITY{13, 9};

constexpr auto WALK_ANIMATION_FLAG = "Walk";
constexpr auto CARRY_RIGHT_HAND_FLAG = "Carry-1";
constexpr auto CARRY_LEFT_HAND_FLAG = "Carry-2";
constexpr auto UP_ANIMATION_TRIGGER = "Back";
constexpr auto UP_QUARTER_TRIGGER = "BackQuarter";
constexpr auto SIDE_ANIMATION_TRIGGER = "Side";
constexpr auto DOWN_QUARTER_TRIGGER = "FrontQuarter";
constexpr auto DOWN_ANIMATION_TRIGGER = "Front";
constexpr auto LEVEL_INTRO_ANIMATION_TRIGGER = "LevelIntro";
constexpr auto LEVEL_OUTRO_WIN_ANIMATION_TRIGGER = "LevelOutro-Win";
constexpr auto LEVEL_OUTRO_LOSE_ANIMATION_TRIGGER = "LevelOutro-Lose";
constexpr auto RESET_ANIMATION_TRIGGER = "Reset";

// Where each way of facing ends, in degrees from straight up.
constexpr float UP_CUTOFF = 32.5f;
constexpr float UP_DIAGONAL_CUTOFF = 57.5f;
constexpr float SIDE_CUTOFF = 102.5f;
constexpr float DOWN_DIAGONAL_CUTOFF = 147.5f;

// Left and right share a trigger, because UpdateScaling mirrors the figure for the left-hand ways.
const char* FacingTrigger(ChefDirection direction) {
    using enum ChefDirection;
    if (direction == Up) return UP_ANIMATION_TRIGGER;
    if (direction == UpLeft || direction == UpRight) return UP_QUARTER_TRIGGER;
    if (direction == Left || direction == Right) return SIDE_ANIMATION_TRIGGER;
    if (direction == DownLeft || direction == DownRight) return DOWN_QUARTER_TRIGGER;
    return DOWN_ANIMATION_TRIGGER;
}

bool FacesLeft(ChefDirection direction) {
    using enum ChefDirection;
    return direction == Left || direction == UpLeft || direction == DownLeft;
}

// Tests each hand by itself and joins the results into one ChefHand. An empty hand counts as no
// match, so the test is never given a null item.
template <class Test>
ChefHand HandsWhere(const ChefIngredientHolder& holder, Test test) {
    const IngredientPtr left = holder.GetItem(ChefHand::Left);
    const IngredientPtr right = holder.GetItem(ChefHand::Right);
    return Hands(left && test(*left), right && test(*right));
}

} // namespace

void ChefController::InitializeChef() {
    LoadChefCustomizations();
    Object().SetActive(true);
    facingDirty = true;
    // This needs the body that LoadChefCustomizations has just made.
    chefBodyObject->Initialize();
}

void ChefController::LoadChefCustomizations() {
    DataManager& data = KitchenServices::Data();
    chefBodyObject = MakeChefBody(*data.GetChefBodyByID(data.CurrentChefBody()), Object());
    chefHeadObject = MakeChefHead(*data.GetChefHeadByID(data.CurrentChefHead()), Object());
}

void ChefController::SetPerspective(Rect scalingBounds, float smallest, float largest) {
    chefScalingBounds = scalingBounds;
    minScale = smallest;
    maxScale = largest;
}

ChefIngredientHolder& ChefController::HeldItems() const {
    return chefBodyObject->HeldItems();
}

bool ChefController::AddItem(const IngredientPtr& item) {
    if (!item) return false;
    // False has two meanings for the caller: the item was null, or both hands were full, whether
    // or not an equal item was put down.
    if (GetFreeHands() == ChefHand::None) {
        EmptyHands(HandsWhere(HeldItems(), [&](const IngredientInstance& held) { return held.CompareTo(*item) == 0; }));
        return false;
    }
    HeldItems().AddItem(item);
    return true;
}

IngredientList ChefController::EmptyHands(ChefHand hands) {
    return HeldItems().EmptyHands(hands);
}

ChefHand ChefController::GetBurntItems() const {
    return HandsWhere(HeldItems(), [](const IngredientInstance& held) { return held.IsBurnt(); });
}

ChefHand ChefController::GetItemHand(const std::string& ingredientID) const {
    return HandsWhere(HeldItems(), [&](const IngredientInstance& held) { return held.IngredientID() == ingredientID; });
}

IngredientPtr ChefController::GetOtherItem(ChefHand hand) const {
    // The check keeps None and a value for both hands away from GetItem, which asks about one
    // hand.
    return hand == ChefHand::Left || hand == ChefHand::Right ? GetItem(hand) : nullptr;
}

IngredientList ChefController::GetHeldIngredients() const {
    IngredientList items{GetOldestItem(), GetOtherItem(GetNewestItemHand())};
    // An empty hand adds a null to the list, so with one item held the result has one entry, and
    // with none it is empty.
    std::erase(items, nullptr);
    return items;
}

bool ChefController::MoveTowards(const IChefWalkingTarget& target) {
    const Vec2 step = WALK_VELOCITY * Time::DeltaTime();
    const Vec2 way = target.ChefTargetPosition() - Object().LocalPosition();
    // Compares squared lengths, which saves a square root. A frame of 0.1 seconds gives a step of
    // (1.3, 0.9), squared 2.5, so a way of (1, 1), squared 2, arrives. A way of zero always
    // arrives too, which keeps normalize below from dividing by zero.
    const bool arrives = glm::dot(step, step) >= glm::dot(way, way);
    if (arrives) {
        Object().SetLocalPosition(target.ChefTargetPosition());
        SetFacing(target.ArrivalFacingDirection());
    } else {
        // Multiplies axis by axis, so she covers up to 13 units a second sideways but only 9 up or
        // down.
        Object().SetLocalPosition(Object().LocalPosition() + glm::normalize(way) * step);
        SetFacing(DirectionOf(way));
    }
    SetWalking(!arrives);
    return arrives;
}

ChefDirection ChefController::DirectionOf(Vec2 way) {
    using enum ChefDirection;
    // The absolute x folds both sides into 0 to 180 degrees from straight up, and the sign of x
    // picks the side afterwards. A way of (-1, 1) gives 45 degrees and so UpLeft; (1, 0) gives 90
    // and so Right.
    const float angle = std::atan2(std::abs(way.x), way.y) * 180 / std::numbers::pi_v<float>;
    const bool left = way.x < 0;
    if (angle <= UP_CUTOFF) return Up;
    if (angle <= UP_DIAGONAL_CUTOFF) return left ? UpLeft : UpRight;
    if (angle <= SIDE_CUTOFF) return left ? Left : Right;
    if (angle <= DOWN_DIAGONAL_CUTOFF) return left ? DownLeft : DownRight;
    return Down;
}

void ChefController::SetFacing(ChefDirection direction) {
    // MoveTowards calls this every frame, so only a real change may raise the flag; otherwise the
    // turn would be triggered again at each step.
    if (std::exchange(currentFacingDirection, direction) != direction) facingDirty = true;
}

void ChefController::StopWalkingAnimation() {
    SetWalking(false);
}

void ChefController::SetWalking(bool walking) {
    isWalking = walking;
    SetBoolean(WALK_ANIMATION_FLAG, walking);
}

void ChefController::PlayIntroAnimation() {
    Trigger(LEVEL_INTRO_ANIMATION_TRIGGER);
}

// Writes the facing directly, since SetFacing would raise the very flag that has to be down here.
void ChefController::PlayOutroAnimation(bool didWin) {
    // The outro turns her to the player; a turn that is still due would cut it short.
    currentFacingDirection = ChefDirection::Down;
    facingDirty = false;
    Trigger(didWin ? LEVEL_OUTRO_WIN_ANIMATION_TRIGGER : LEVEL_OUTRO_LOSE_ANIMATION_TRIGGER);
}

void ChefController::PlayResetAnimation() {
    Trigger(RESET_ANIMATION_TRIGGER);
    // Makes the next FrameStep trigger her current facing again after the reset.
    facingDirty = true;
}

Ref<AnimatorDriver> ChefController::ChefBodyAnimation() const {
    return chefBodyObject->BodyAnimation();
}

Ref<AnimatorDriver> ChefController::ChefHeadAnimation() const {
    return chefHeadObject->HeadAnimation();
}

void ChefController::EnableStep() {
    // Her animators start afresh whenever she has been hidden.
    facingDirty = true;
}

void ChefController::FrameStep() {
    // There is no body until InitializeChef has run, and everything below needs one.
    if (!chefBodyObject) return;
    UpdateScaling();
    if (std::exchange(facingDirty, false)) ForceUpdateFacingAnimation();
    if (HeldItems().HeldDirty()) UpdateCarrying();
}

void ChefController::ForceUpdateFacingAnimation() {
    Trigger(FacingTrigger(currentFacingDirection));
}

void ChefController::UpdateScaling() {
    // The top of the bounds is passed first, so nearness is 0 there and 1 at the bottom. With y
    // from -4 to 4, standing at -2 gives 0.75; scales of 0.8 and 1.2 then give 1.1.
    const float nearness = InverseLerp(chefScalingBounds.max.y, chefScalingBounds.min.y, Object().LocalPosition().y);
    const float scale = Lerp(minScale, maxScale, nearness);
    // A negative x scale mirrors her to face left, while y keeps its sign so that she stays
    // upright.
    Object().SetLocalScale({FacesLeft(currentFacingDirection) ? -scale : scale, scale});
}

void ChefController::UpdateCarrying() {
    SetBoolean(CARRY_LEFT_HAND_FLAG, Includes(GetFullHands(), ChefHand::Left));
    SetBoolean(CARRY_RIGHT_HAND_FLAG, Includes(GetFullHands(), ChefHand::Right));
    // Lowering the holder's flag keeps FrameStep from sending the same values again until the
    // holder raises it.
    HeldItems().SetHeldDirty(false);
}

// Body and head have separate animators, so both get each signal to stay in the same pose.
void ChefController::Trigger(const char* trigger) {
    ChefBodyAnimation()->Trigger(trigger);
    ChefHeadAnimation()->Trigger(trigger);
}

void ChefController::SetBoolean(const char* flag, bool value) {
    ChefBodyAnimation()->SetBoolean(flag, value);
    ChefHeadAnimation()->SetBoolean(flag, value);
}
