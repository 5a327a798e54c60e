#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/streaming/resource_address.h"
#include "content/core/entity_data.h"

class ItemReward;

/// Asks that one player metric grow by a target amount, and pays a reward when it has.
class AbstractGoalData : public EntityData {
public:
    enum class GoalType {
        None,
        ServeCustomers,
        ServeSpecificDish,
        EarnCurrency,
        PowerUpUsage,
        ClearLevels,
        ServeIngredient,
        Upgrade,
        TimeBased,
        UpgradeItemReplenisher,
        UpgradeAppliances,
        UpgradeIngredients,
        CollectKey,
        UnlockGate,
        UnlockWorld,
    };

    /// The metric whose growth counts.
    virtual std::string TrackedValue() const { return internalTrackedValue; }
    int64_t TargetAmount() const { return targetAmount; }
    /// The metric whose growth starts the progress over.
    const std::string& ResetValue() const { return resetValue; }
    bool HasResetValue() const { return !resetValue.empty(); }
    uint64_t ResetAmount() const { return resetAmount; }
    /// Null when the content names no known kind of reward.
    const std::shared_ptr<ItemReward>& Reward() const { return reward; }
    const std::string& ShowFlag() const { return showFlag; }
    bool HasShowFlag() const { return !showFlag.empty(); }
    const std::string& HideFlag() const { return hideFlag; }
    bool HasHideFlag() const { return !hideFlag.empty(); }
    GoalType Type() const { return type; }
    const std::optional<ResourceAddress>& GoalIcon() const { return goalIcon; }
    const std::string& RequiredWorldID() const { return requiredWorldID; }

    /// Whether the goal can be offered to the player as they stand now.
    virtual bool IsAvailable() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

protected:
    std::string internalTrackedValue;

private:
    void ReadFlatKeys(const KeyedRecord& record);

    int64_t targetAmount = 0;
    std::string resetValue;
    uint64_t resetAmount = 0;
    std::shared_ptr<ItemReward> reward;
    std::string showFlag;
    std::string hideFlag;
    GoalType type = GoalType::None;
    std::optional<ResourceAddress> goalIcon;
    std::string requiredWorldID;
};
