#pragma once

#include "progression/rewards/item_reward.h"

/// Upgrade levels of a market item. It can describe itself only while the item's world is current, and shows the
/// item as it will look after the upgrade.
class UpgradeReward : public ItemReward {
public:
    static constexpr int32_t DEFAULT_UPGRADE = 1;

    std::string GetRewardID() const override { return itemID; }
    int64_t GetRewardCountValue() const override { return upgradeAmount; }
    std::shared_ptr<TooltipDescription> GetRewardTooltip() const override;
    std::string GetBonusTitle() const override;
    std::string GetRewardGainString() const override { return {}; }
    void ApplyReward(bool didDouble, Action onRewardApplied = {}) const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

protected:
    int64_t LevelAfterReward() const;

    std::string itemID;
    int32_t upgradeAmount = DEFAULT_UPGRADE;

private:
    virtual std::shared_ptr<EntityData> FindItem() const = 0;
};

/// Upgrade levels of an appliance.
class ApplianceReward : public UpgradeReward {
public:
    static constexpr const char* APPLIANCE_REWARD_TYPE = "appliance";

    void InitializeApplianceReward(std::string applianceID, int32_t amount);

    std::string RewardType() const override { return APPLIANCE_REWARD_TYPE; }
    ResourceAddress GetDisplaySprite() const override;

private:
    std::shared_ptr<EntityData> FindItem() const override;
};

/// Upgrade levels of an ingredient.
class IngredientReward : public UpgradeReward {
public:
    static constexpr const char* INGREDIENT_REWARD_TYPE = "ingredient";

    const std::string& IngredientID() const { return itemID; }

    std::string RewardType() const override { return INGREDIENT_REWARD_TYPE; }
    ResourceAddress GetDisplaySprite() const override;

private:
    std::shared_ptr<EntityData> FindItem() const override;
};
