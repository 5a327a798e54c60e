/*
 * Turns records into rewards and holds the work that the kinds of reward share. DeserializeReward
 * tells the old form from the new, has CreateItemReward make an empty reward of the right kind and
 * lets that object fill itself through its virtual reader. The other way, Serialize writes the
 * type and the weight, and SerializeWith adds an id and an amount. A new kind of reward needs a
 * line in CreateItemReward, or its records cannot be read back.
 */
#include "progression/rewards/item_reward.h"

#include "content/core/tooltip_description.h"
#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/multi_reward_reward.h"
#include "progression/rewards/powerup_reward.h"
#include "progression/rewards/token_reward.h"
#include "progression/rewards/upgrade_rewards.h"

namespace {

constexpr auto OLD_REWARD_TYPE_KEY = "type";
constexpr auto WEIGHT_KEY = "weight";
constexpr auto GAIN_FORMATTER = "+<sprite name=\"{0}\">{1}";

} // namespace

// The reward comes back with its default values, for the caller to fill. The match is exact, so a
// type in other capitals counts as unknown.
std::shared_ptr<ItemReward> ItemReward::CreateItemReward(const std::string& rewardType) {
    if (rewardType == CurrencyReward::CURRENCY_REWARD_TYPE) return std::make_shared<CurrencyReward>();
    if (rewardType == PowerupReward::POWERUP_REWARD_TYPE) return std::make_shared<PowerupReward>();
    if (rewardType == ApplianceReward::APPLIANCE_REWARD_TYPE) return std::make_shared<ApplianceReward>();
    if (rewardType == IngredientReward::INGREDIENT_REWARD_TYPE) return std::make_shared<IngredientReward>();
    if (rewardType == MultiRewardReward::MULTI_REWARD_TYPE) return std::make_shared<MultiRewardReward>();
    if (rewardType == TokenReward::TOKEN_REWARD_TYPE) return std::make_shared<TokenReward>();
    Log::Error("Unknown reward type: {0}", rewardType);
    return nullptr;
}

std::shared_ptr<ItemReward> ItemReward::DeserializeReward(const KeyedRecord& record) {
    // The new key alone decides: a record that has both keys is read in the new form.
    const bool isOldForm = !record.Contains(REWARD_TYPE_KEY);
    auto reward = CreateItemReward(record.Get<std::string>(isOldForm ? OLD_REWARD_TYPE_KEY : REWARD_TYPE_KEY));
    if (!reward) return nullptr;
    if (isOldForm) {
        reward->ObsoleteDeserialize(record);
    } else {
        reward->Deserialize(record);
    }
    return reward;
}

RewardList ItemReward::DeserializeRewardList(const KeyedRecord& parent, std::string_view key) {
    RewardList rewards;
    for (const JsonValue& element : Corvane::SerializationUtils::RequireList(parent, key)) {
        // The null of an unknown type is dropped here, so users of the list need no null check.
        // Three elements with one unknown type give two rewards, so positions can differ from
        // those in the record.
        if (auto reward = DeserializeReward(element.AsRecord())) rewards.push_back(std::move(reward));
    }
    return rewards;
}

KeyedRecord ItemReward::Serialize() const {
    return {{REWARD_TYPE_KEY, RewardType()}, {WEIGHT_KEY, weight}};
}

void ItemReward::Deserialize(const KeyedRecord& record) {
    ReadWeight(record);
}

void ItemReward::ObsoleteDeserialize(const KeyedRecord& record) {
    ReadWeight(record);
}

void ItemReward::DeserializeFromSheet(const KeyedRecord& row) {
    ReadWeight(row);
}

std::string ItemReward::GainString(const std::string& inlineIcon, const std::string& amount) {
    return Format(GAIN_FORMATTER, inlineIcon, amount);
}

std::shared_ptr<TooltipDescription> ItemReward::TooltipFor(const EntityData* entity) {
    return entity ? std::make_shared<TooltipDescription>(*entity) : std::make_shared<TooltipDescription>();
}

KeyedRecord ItemReward::SerializeWith(const std::string& id, int64_t amount) const {
    // The class name is needed here. A plain Serialize() would call the subclass's override, which
    // calls SerializeWith again, without end.
    KeyedRecord record = ItemReward::Serialize();
    record.Set(REWARD_ID_KEY, id);
    record.Set(REWARD_AMOUNT_KEY, amount);
    return record;
}

void ItemReward::ReadWeight(const KeyedRecord& record) {
    // The present weight is the fallback, so a new reward keeps its weight of 1 when the record
    // has none.
    weight = record.Get(WEIGHT_KEY, weight);
}
