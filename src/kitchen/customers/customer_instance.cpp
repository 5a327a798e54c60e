/*
 * Runs one seated customer as a state machine driven by time, deliveries and her patience. The
 * constructor draws her patience, turns the order's ingredient ids into order instances and enters
 * the first state. From then on AdvanceTime counts down self-advancing states and drains patience,
 * while a served item comes back through its order's status event and lowers the count of open
 * orders. Running out of patience and running out of orders both lead to AdvanceState, which tells
 * listeners about the change.
 */
#include "kitchen/customers/customer_instance.h"

#include "content/customers/customer_state.h"
#include "content/customers/order_data.h"
#include "content/world/level_data.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

using KitchenServices::Data;

namespace {

// Outside the old world the drawn time grows by a share for each open seat plus one. With a draw
// of 20, a customer scalar of 0.25, 3 open seats and a level scalar of 1, the allowance is 0.25 *
// 4 = 1 and she waits 20 + 20 * 1 = 40 seconds.
float DrawPatience(const OrderData& order, const LevelData& level) {
    const float drawn = order.MaximumPatienceRange().RandomValueInRange();
    if (KitchenServices::IsOldWorld()) return drawn;
    // The more seats the chef has to look after, the longer everybody is willing to wait.
    const float allowance = Data().CustomerPatienceScalar() * static_cast<float>(level.OpenSeats() + 1);
    const float patience = level.LevelPatienceScalar() * (drawn + drawn * allowance);
    // A remote scalar so large that the sum overflows would leave her patience no fraction of itself.
    if (std::isfinite(patience)) return patience;
    static bool reported = false;
    if (!std::exchange(reported, true)) {
        Log::Warning("A patience of {0} s is out of reach; customers wait as long as their orders say.", patience);
    }
    return drawn;
}

} // namespace

CustomerInstance::CustomerInstance(std::shared_ptr<OrderData> order, std::shared_ptr<CustomerSkinData> skin,
                                   std::shared_ptr<LevelData> level)
    : customerOrder(std::move(order)),
      customerSkin(std::move(skin)),
      levelData(std::move(level)),
      maximumPatience(DrawPatience(*customerOrder, *levelData)) {
    // Ids without an ingredient are skipped, so the remaining count covers just the dishes that
    // were found.
    for (const std::string& ingredientID : customerOrder->OrderIngredientIDs()) {
        auto dish = Data().GetIngredientByID(ingredientID);
        if (!dish) continue;
        orders.push_back(std::make_shared<OrderInstance>(std::move(dish)));
        orders.back()->OnOrderStatusChanged.Add(this, &CustomerInstance::HandleOrderStatusChangedEvent);
    }
    remainingOrdersCount = static_cast<int>(orders.size());
    AdvanceState();
    ResetPatience();
    // Subscribed after the first fill, so that a maximum of zero cannot advance her state again
    // from inside the constructor.
    OnPatienceUpdated.Add(this, &CustomerInstance::HandlePatienceUpdated);
}

bool CustomerInstance::IsCompleted() const {
    return !Data().HasMoreStates(*this);
}

void CustomerInstance::AdvanceState() {
    if (IsCompleted()) return;
    const GameplayState previous = currentCustomerGameplayState;
    currentCustomerGameplayState = Data().GetNextStateFromCustomerInstance(*this);
    currentAutoAdvanceDuration = levelData->ThinkDelay();
    // Without a think delay a self-advancing state is passed over at once, and listeners get a
    // single event from the previous state to the final one.
    if (currentCustomerGameplayState->AutoAdvance() && currentAutoAdvanceDuration <= 0 && !IsCompleted()) {
        currentCustomerGameplayState = Data().GetNextStateFromCustomerInstance(*this);
    }
    OnGameplayStateChanged(currentCustomerGameplayState, previous);
}

void CustomerInstance::AdvanceTime(float seconds) {
    if (currentCustomerGameplayState->AutoAdvance()) {
        // Time left over is not carried on: with 0.5 s remaining and a step of 0.7 s she advances,
        // and the new state, if it drains patience, is charged the full 0.7 s.
        currentAutoAdvanceDuration -= seconds;
        if (currentAutoAdvanceDuration <= 0) AdvanceState();
    }
    if (KitchenServices::HasLearnt(KitchenFlags::PATIENCE) && !KitchenServices::InTutorial() &&
        currentCustomerGameplayState->CanDepletePatience()) {
        DecreasePatience(seconds);
    }
}

void CustomerInstance::SetPatience(float patience) {
    currentPatience = std::max(0.0f, std::min(patience, maximumPatience));
    // This event can advance her state, so the band is looked up after it. The band event in turn
    // goes out before the field changes, so its listeners still read the old band from the getter.
    OnPatienceUpdated(PatiencePercent());
    const PatienceState band = Data().GetCustomerPatienceStateByCustomerInstance(*this);
    if (!band || band == currentCustomerPatienceState) return;
    OnPatienceStateChanged(band, currentCustomerPatienceState);
    currentCustomerPatienceState = band;
}

void CustomerInstance::HandlePatienceUpdated() {
    if (OutOfPatience()) AdvanceState();
}

void CustomerInstance::RestorePatience() {
    IncreasePatience(maximumPatience * Data().FoodDeliveryPatienceRestoration());
}

OrderPtr CustomerInstance::GetFirstUnresolvedOrder() const {
    const auto found = std::ranges::find_if_not(orders, &OrderInstance::IsOrderResolved);
    return found == orders.end() ? nullptr : *found;
}

bool CustomerInstance::IsIngredientDesired(const std::string& ingredientID) const {
    return currentCustomerGameplayState->CanRecieveOrder() && std::ranges::any_of(orders, [&](const OrderPtr& order) {
               return !order->IsOrderResolved() && order->IngredientID() == ingredientID;
           });
}

bool CustomerInstance::IsIngredientDesired(const IngredientPtr& item) const {
    return item && IsIngredientDesired(item->IngredientID());
}

bool CustomerInstance::TryServeIngredient(const IngredientPtr& item) {
    if (!IsIngredientDesired(item)) return false;
    ServeIngredient(*item);
    return true;
}

// The first open order with the item's id takes it, so of two equal dishes one stays open. The
// status event runs inside FufillOrder, so IsCompleted already knows whether this was the last
// dish.
void CustomerInstance::ServeIngredient(const IngredientInstance& item) {
    for (const OrderPtr& order : orders) {
        if (!order->FufillOrder(item)) continue;
        if (!IsCompleted()) RestorePatience();
        return;
    }
}

void CustomerInstance::HandleOrderStatusChangedEvent(OrderInstance& order, OrderInstance::OrderStatus status) {
    if (order.IsOrderResolved()) --remainingOrdersCount;
    if (OutOfOrders()) AdvanceState();
    OnOrderStatusUpdate(order, status);
}

int64_t CustomerInstance::GetPowerLevel() const {
    int64_t total = 0;
    for (const OrderPtr& order : orders) total += order->TotalPowerLevel();
    return total;
}

float CustomerInstance::GetTotalOrderValue() const {
    float total = 0;
    for (const OrderPtr& order : orders) total += order->OrderIngredientValue();
    return total;
}

// The tip is worked out from the unrounded value. With dishes worth 12.5, a tip scalar of 0.5 and
// a quarter of her patience left, the base is 13 and the tip 12.5 * 0.125 = 1.5625, paid as 2.
// Open orders add nothing, as their level and value are still zero.
Earnings CustomerInstance::GetRewards() const {
    if (KitchenServices::IsOldWorld()) {
        const int64_t base = customerOrder->BaseReward();
        const float tip = PatiencePercent() * static_cast<float>(customerOrder->TipReward());
        const float bonus = Data().IngredientUpgradeBonus() * static_cast<float>(base * GetPowerLevel());
        return {{BASE_REWARD_KEY, base},
                {TIP_REWARD_KEY, CeilTo<int64_t>(tip)},
                {POWER_LEVEL_REWARD, CeilTo<int64_t>(bonus)}};
    }
    const float value = GetTotalOrderValue();
    const float tip = value * (Data().TipRewardScalar() * PatiencePercent());
    return {{BASE_REWARD_KEY, CeilTo<int64_t>(value)}, {TIP_REWARD_KEY, CeilTo<int64_t>(tip)}};
}
