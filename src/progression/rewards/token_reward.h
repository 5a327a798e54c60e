#pragma once

#include "content/core/token_type.h"
#include "progression/rewards/item_reward.h"

class TokenData;

/// Keys. They count for whichever world is current when they are granted.
class TokenReward : public ItemReward {
public:
    using TokenType = ::TokenType;

    static constexpr const char* TOKEN_REWARD_TYPE = "worldToken";

    /// The id of the item that counts a world's tokens of that type.
    static std::string GetInventoryKeyForToken(const std::string& worldID, TokenType tokenType);

    TokenType RewardTokenType() const { return rewardTokenType; }
    int64_t TokenRewardAmount() const { return tokenRewardAmount; }
    /// Null when the game has no token of the reward's type.
    const std::shared_ptr<TokenData>& Data() const;

    std::string RewardType() const override { return TOKEN_REWARD_TYPE; }
    std::string GetRewardID() const override;
    int64_t GetRewardCountValue() const override { return tokenRewardAmount; }
    ResourceAddress GetDisplaySprite() const override;
    std::shared_ptr<TooltipDescription> GetRewardTooltip() const override;
    std::string GetBonusTitle() const override;
    std::string GetRewardGainString() const override;
    bool HasRecord() const override { return Data() != nullptr; }
    void ApplyReward(bool didDouble, Action onRewardApplied = {}) const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override { Deserialize(row); }

private:
    std::string DescriptionForCurrentWorld() const;

    TokenType rewardTokenType = TokenType::Key;
    int64_t tokenRewardAmount = 0;
    mutable std::shared_ptr<TokenData> data;
};
