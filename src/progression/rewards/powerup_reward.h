#pragma once

#include "progression/rewards/item_reward.h"

class PowerUpData;

/// A number of one power-up. The id "random" settles on a power-up for good when the reward is first shown or granted.
class PowerupReward : public ItemReward {
public:
    static constexpr const char* POWERUP_REWARD_TYPE = "powerup";
    static constexpr const char* RANDOM_POWERUP_TYPE = "random";

    PowerupReward() = default;
    PowerupReward(std::shared_ptr<PowerUpData> powerup, int64_t amount);

    /// Null when no power-up has the reward's id.
    const std::shared_ptr<PowerUpData>& Data() const;
    void SetData(std::shared_ptr<PowerUpData> powerup);
    int64_t Amount() const { return amount; }

    std::string RewardType() const override { return POWERUP_REWARD_TYPE; }
    std::string GetRewardID() const override;
    int64_t GetRewardCountValue() const override { return amount; }
    ResourceAddress GetDisplaySprite() const override;
    std::shared_ptr<TooltipDescription> GetRewardTooltip() const override;
    std::string GetBonusTitle() const override;
    std::string GetRewardGainString() const override;
    bool HasRecord() const override;
    void ApplyReward(bool didDouble, Action onRewardApplied = {}) const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void ObsoleteDeserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    mutable std::string powerupID;
    mutable std::shared_ptr<PowerUpData> data;
    int64_t amount = 0;
};
