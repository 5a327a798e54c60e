/*
 * Declares the reward that gives an amount of one currency. The id and the amount are held in one
 * CurrencyAmount, from which the inline getters answer directly, while the currency's name and
 * icons are looked up when asked for. CreateItemReward makes it empty, and a reader then fills it.
 */
#pragma once

#include "content/core/currency_amount.h"
#include "progression/rewards/item_reward.h"

/// An amount of one currency.
class CurrencyReward : public ItemReward {
public:
    // Written to records as the reward's type and matched again by CreateItemReward, so a change
    // makes existing records unreadable.
    static constexpr const char* CURRENCY_REWARD_TYPE = "currency";

    CurrencyReward() = default;
    explicit CurrencyReward(CurrencyAmount amount) : rewardAmount(std::move(amount)) {}

    const CurrencyAmount& RewardAmount() const { return rewardAmount; }

    std::string RewardType() const override { return CURRENCY_REWARD_TYPE; }
    std::string GetRewardID() const override { return rewardAmount.CurrencyID(); }
    int64_t GetRewardCountValue() const override { return rewardAmount.Amount(); }
    ResourceAddress GetDisplaySprite() const override;
    std::shared_ptr<TooltipDescription> GetRewardTooltip() const override;
    std::string GetBonusTitle() const override;
    std::string GetRewardGainString() const override;
    bool HasRecord() const override;
    void ApplyReward(bool didDouble, Action onRewardApplied = {}) const override;

    /// None of the readers takes a weight: a currency reward always weighs 1.
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void ObsoleteDeserialize(const KeyedRecord& record) override;
    // A sheet row has the id and the amount under the same keys as a saved record.
    void DeserializeFromSheet(const KeyedRecord& row) override { Deserialize(row); }

private:
    CurrencyAmount rewardAmount;
};
