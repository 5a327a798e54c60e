#pragma once

#include "kitchen/customers/order_instance.h"

class CustomerGameplayState;
class CustomerPatienceState;
class CustomerSkinData;
class LevelData;
class OrderData;

/// One guest of a level, from taking a seat to leaving. She walks through the gameplay states of the content, whose
/// flags say when she loses patience and takes deliveries; in the last one she has been served or has walked out.
class CustomerInstance : public Tracked {
public:
    using GameplayState = std::shared_ptr<CustomerGameplayState>;
    using PatienceState = std::shared_ptr<CustomerPatienceState>;

    static constexpr const char* BASE_REWARD_KEY = "base";
    static constexpr const char* TIP_REWARD_KEY = "tip";
    static constexpr const char* POWER_LEVEL_REWARD = "powerLevel";

    CustomerInstance(std::shared_ptr<OrderData> order, std::shared_ptr<CustomerSkinData> skin,
                     std::shared_ptr<LevelData> level);
    CustomerInstance(const CustomerInstance&) = delete;
    CustomerInstance& operator=(const CustomerInstance&) = delete;

    const std::shared_ptr<OrderData>& CustomerOrder() const { return customerOrder; }
    const std::shared_ptr<CustomerSkinData>& CustomerSkin() const { return customerSkin; }
    const std::shared_ptr<LevelData>& GetLevelData() const { return levelData; }

    // Life cycle
    const GameplayState& CurrentCustomerGameplayState() const { return currentCustomerGameplayState; }
    bool IsCompleted() const;
    bool WasProperlyServed() const { return !OutOfPatience() && IsCompleted(); }
    void AdvanceState();
    void AdvanceTime(float seconds);

    // Patience, in seconds
    const PatienceState& CurrentCustomerPatienceState() const { return currentCustomerPatienceState; }
    float CurrentPatience() const { return currentPatience; }
    float MaximumPatience() const { return maximumPatience; }
    float PatiencePercent() const { return maximumPatience > 0 ? currentPatience / maximumPatience : 0; }
    bool OutOfPatience() const { return currentPatience <= 0; }
    void SetPatience(float patience);
    void DecreasePatience(float seconds) { SetPatience(currentPatience - seconds); }
    void IncreasePatience(float seconds) { SetPatience(currentPatience + seconds); }
    void ResetPatience() { SetPatience(maximumPatience); }
    /// Gives back the share that one delivered dish is worth.
    void RestorePatience();

    // Orders
    const std::vector<OrderPtr>& Orders() const { return orders; }
    int RemainingOrdersCount() const { return remainingOrdersCount; }
    int CompletedOrdersCount() const { return static_cast<int>(orders.size()) - remainingOrdersCount; }
    bool OutOfOrders() const { return remainingOrdersCount <= 0; }
    OrderPtr GetFirstUnresolvedOrder() const;
    bool IsIngredientDesired(const std::string& ingredientID) const;
    bool IsIngredientDesired(const IngredientPtr& item) const;
    bool TryServeIngredient(const IngredientPtr& item);
    void ServeIngredient(const IngredientInstance& item);

    // Pay
    int64_t GetPowerLevel() const;
    float GetTotalOrderValue() const;
    /// What she would pay at her present patience.
    Earnings GetRewards() const;

    /// Raised after the state change that the last order brings about.
    Event<OrderInstance&, OrderInstance::OrderStatus> OnOrderStatusUpdate;
    Event<float> OnPatienceUpdated;
    /// These two carry the new state, then the old one.
    Event<PatienceState, PatienceState> OnPatienceStateChanged;
    Event<GameplayState, GameplayState> OnGameplayStateChanged;

private:
    void HandleOrderStatusChangedEvent(OrderInstance& order, OrderInstance::OrderStatus status);
    void HandlePatienceUpdated();

    std::shared_ptr<OrderData> customerOrder;
    std::shared_ptr<CustomerSkinData> customerSkin;
    std::shared_ptr<LevelData> levelData;
    GameplayState currentCustomerGameplayState;
    PatienceState currentCustomerPatienceState;
    std::vector<OrderPtr> orders;
    int remainingOrdersCount = 0;
    float maximumPatience;
    float currentPatience = 0;
    float currentAutoAdvanceDuration = 0;
};
