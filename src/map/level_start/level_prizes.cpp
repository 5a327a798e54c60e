/*
 * Looks through a level's first completion rewards for a key or for hard currency. Both checks
 * stop at the first match, and a level without rewards gives false.
 */
#include "map/level_start/level_prizes.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "content/world/level_data.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/token_reward.h"

bool LevelPrizes::IncludeKey(const LevelData& level) {
    return std::ranges::any_of(level.FirstCompleteRewards(), [](const auto& reward) {
        // The cast gives null for other kinds of reward, which are then skipped.
        const auto* token = dynamic_cast<const TokenReward*>(reward.get());
        return token && token->RewardTokenType() == TokenType::Key;
    });
}

bool LevelPrizes::IncludeGems(const LevelData& level) {
    return std::ranges::any_of(level.FirstCompleteRewards(), [](const auto& reward) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        // Currency rewards of other kinds exist as the same class, so the id decides.
        return currency && currency->GetRewardID() == PNConstants::HARD_CURRENCY_ID;
    });
}
