/*
 * Declares a reward that holds other rewards. As its list is read by the general
 * DeserializeRewardList, it can contain further rewards of this same kind. The title, icon and
 * gain text are the same whatever the list holds.
 */
#pragma once

#include "progression/rewards/item_reward.h"

/// Several rewards shown as one mystery gift. It grants the first at once and the others over the following frames.
class MultiRewardReward : public ItemReward {
public:
    static constexpr const char* MULTI_REWARD_TYPE = "multiReward";
    static constexpr const char* REWARD_TITLE = "Mystery reward";
    static constexpr const char* REWARD_TITLE_LOCKEY = "Reward_Mystery";
    static constexpr const char* GAIN_REWARD = "+?";

    MultiRewardReward() = default;
    // The list must hold no nulls, because granting calls each entry unchecked.
    explicit MultiRewardReward(RewardList rewards) : internalRewards(std::move(rewards)) {}

    const RewardList& InternalRewards() const { return internalRewards; }

    std::string RewardType() const override { return MULTI_REWARD_TYPE; }
    // There is no single item to name, so the untranslated title serves as the id. Players see the
    // translation of REWARD_TITLE_LOCKEY instead.
    std::string GetRewardID() const override { return REWARD_TITLE; }
    int64_t GetRewardCountValue() const override { return 1; }
    ResourceAddress GetDisplaySprite() const override;
    std::shared_ptr<TooltipDescription> GetRewardTooltip() const override;
    std::string GetBonusTitle() const override;
    std::string GetRewardGainString() const override { return GAIN_REWARD; }
    void ApplyReward(bool didDouble, Action onRewardApplied = {}) const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    RewardList internalRewards;
};
