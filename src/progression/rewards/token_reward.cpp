/*
 * Shows, grants and stores tokens that count for a world. The reward holds just a token type and
 * an amount and asks the data manager for the current world at each call, so its id and
 * description change with the world. The token's record, in contrast, is kept after the first
 * lookup that succeeds.
 */
#include "progression/rewards/token_reward.h"

#include "content/core/token_data.h"
#include "content/core/tooltip_description.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// The world id "w1" and the type Key give "w1_KeyCount". Counts are kept in the inventory under
// this id, so a new format would no longer find them.
constexpr auto INVENTORY_TOKEN_FORMATTER = "{0}_{1}Count";

std::shared_ptr<WorldData> CurrentWorld() {
    return ServiceLocator::Get<DataManager>()->CurrentWorld();
}

} // namespace

std::string TokenReward::GetInventoryKeyForToken(const std::string& worldID, TokenType tokenType) {
    return Format(INVENTORY_TOKEN_FORMATTER, worldID, EnumName(tokenType));
}

const std::shared_ptr<TokenData>& TokenReward::Data() const {
    if (!data) data = ServiceLocator::Get<DataManager>()->GetTokenDataForType(rewardTokenType);
    return data;
}

std::string TokenReward::GetRewardID() const {
    const auto world = CurrentWorld();
    // Without a world the id starts with the underscore and belongs to no world. ApplyReward rules
    // that case out before it uses the id.
    return GetInventoryKeyForToken(world ? world->ID() : "", rewardTokenType);
}

ResourceAddress TokenReward::GetDisplaySprite() const {
    return Data() ? data->TokenDisplaySprite() : ResourceAddress();
}

std::shared_ptr<TooltipDescription> TokenReward::GetRewardTooltip() const {
    return std::make_shared<TooltipDescription>(GetBonusTitle(), DescriptionForCurrentWorld());
}

std::string TokenReward::GetBonusTitle() const {
    return Data() ? data->DisplayName() : "";
}

std::string TokenReward::GetRewardGainString() const {
    return Data() ? GainString(data->InlineIcon(), DescriptionForCurrentWorld()) : "";
}

void TokenReward::ApplyReward(bool /*didDouble*/, Action onRewardApplied) const {
    if (!CurrentWorld()) {
        Log::Error("A world token cannot be granted while no world is loaded.");
    } else if (HasRecord()) {
        ServiceLocator::Get<DataManager>()->AddInventoryItems(GetRewardID(), tokenRewardAmount);
    }
    onRewardApplied();
}

KeyedRecord TokenReward::Serialize() const {
    // Saves the name of the type rather than GetRewardID, so the record is not tied to the world
    // that is current while saving.
    return SerializeWith(EnumName(rewardTokenType), tokenRewardAmount);
}

void TokenReward::Deserialize(const KeyedRecord& record) {
    ItemReward::Deserialize(record);
    rewardTokenType = record.Get<TokenType>(REWARD_ID_KEY);
    tokenRewardAmount = record.Get<int64_t>(REWARD_AMOUNT_KEY);
}

std::string TokenReward::DescriptionForCurrentWorld() const {
    const auto world = CurrentWorld();
    // The description is a format text that takes the world's name as {0}; without a world the
    // name is blank.
    return Data() ? Format(data->Description(), world ? world->DisplayName() : "") : "";
}
