/*
 * Grants a list of rewards one after another and shows them without telling what is inside.
 * ApplyReward starts a coroutine on the data manager, which waits for the callback of each reward
 * before it turns to the next and calls back once after the last.
 */
#include "progression/rewards/multi_reward_reward.h"

#include "content/core/tooltip_description.h"
#include "content/core/translation.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr auto REWARD_LIST_KEY = "rewards";
const ResourceAddress MYSTERY_ICON_ADDRESS("common", "Atlas_Powerups/Icon_MysteryReward");

// The list is taken by value, so the coroutine keeps the rewards alive even if the
// MultiRewardReward is destroyed before it ends.
Routine ApplyOneByOne(RewardList rewards, bool didDouble, Action onAllApplied) {
    const HandlerScope scope;
    for (const auto& reward : rewards) {
        bool applied = false;
        reward->ApplyReward(didDouble, {&scope, [&applied] { applied = true; }});
        // Waits before it tests, so a frame passes even after a reward that calls back at once.
        // Three such rewards take three frames.
        do {
            co_await WaitForNextFrame();
        } while (!applied);
    }
    onAllApplied();
}

} // namespace

ResourceAddress MultiRewardReward::GetDisplaySprite() const {
    return MYSTERY_ICON_ADDRESS;
}

std::shared_ptr<TooltipDescription> MultiRewardReward::GetRewardTooltip() const {
    return std::make_shared<TooltipDescription>(GetBonusTitle(), GAIN_REWARD);
}

std::string MultiRewardReward::GetBonusTitle() const {
    return Translate(REWARD_TITLE_LOCKEY);
}

void MultiRewardReward::ApplyReward(bool didDouble, Action onRewardApplied) const {
    // On the data manager, so that no change of scene cuts it short.
    ServiceLocator::Get<DataManager>()->StartRoutine(
        ApplyOneByOne(internalRewards, didDouble, std::move(onRewardApplied)));
}

KeyedRecord MultiRewardReward::Serialize() const {
    KeyedRecord record = ItemReward::Serialize();
    record.Set(REWARD_LIST_KEY, SerializationUtils::SerializeObjectList(internalRewards));
    return record;
}

void MultiRewardReward::Deserialize(const KeyedRecord& record) {
    ItemReward::Deserialize(record);
    internalRewards = DeserializeRewardList(record, REWARD_LIST_KEY);
}
