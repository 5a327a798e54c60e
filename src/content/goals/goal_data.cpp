/*
 * Loads and saves a goal, and decides from the player's flags whether it is available. Both
 * loading paths share ReadFlatKeys for the plain keys and differ in how they build the reward and
 * the icon. Each calls EntityData first, and that order matters because the error messages name
 * the goal by its id.
 */
#include "content/goals/goal_data.h"

#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto TRACKED_VALUE_KEY = "trackedValue";
constexpr auto TARGET_AMOUNT_KEY = "targetAmount";
constexpr auto RESET_VALUE_KEY = "resetValue";
constexpr auto RESET_AMOUNT_KEY = "resetAmount";
constexpr auto TASK_REWARD_KEY = "taskReward";
constexpr auto SHOW_FLAG_KEY = "showFlag";
constexpr auto HIDE_FLAG_KEY = "hideFlag";
constexpr auto TYPE_KEY = "type";
constexpr auto ICON_KEY = "icon";
constexpr auto REQUIRED_TASK_WORLD = "requiredWorld";
constexpr int64_t MINIMUM_TARGET_AMOUNT_KEY = 0;
constexpr auto BAD_TARGET_AMOUNT_ERROR_FORMATTER = "Target amount for achievement {0} must be greater than zero";
constexpr auto MISSING_ICON_ERROR_FORMATTER = "Unable to find icon for achievement {0}";

} // namespace

bool AbstractGoalData::IsAvailable() const {
    auto dataManager = ServiceLocator::Get<DataManager>();
    // A goal without flags is available. With both set, the show flag must be held and the hide
    // flag must not, so a player who holds both gets false.
    if (HasShowFlag() && !dataManager->HasPlayerFlag(showFlag)) return false;
    return !HasHideFlag() || !dataManager->HasPlayerFlag(hideFlag);
}

KeyedRecord AbstractGoalData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set(TRACKED_VALUE_KEY, internalTrackedValue);
    record.Set(TARGET_AMOUNT_KEY, targetAmount);
    // Left out when there is none, and ReadFlatKeys turns the missing key back into an empty
    // string.
    if (HasResetValue()) record.Set(RESET_VALUE_KEY, resetValue);
    record.Set(RESET_AMOUNT_KEY, resetAmount);
    SerializeIfPresent(record, TASK_REWARD_KEY, reward);
    record.Set(SHOW_FLAG_KEY, showFlag);
    record.Set(HIDE_FLAG_KEY, hideFlag);
    record.Set(TYPE_KEY, type);
    SerializeIfPresent(record, ICON_KEY, goalIcon);
    return record;
}

void AbstractGoalData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadFlatKeys(record);
    reward = ItemReward::DeserializeReward(record.RecordAt(TASK_REWARD_KEY));
    goalIcon = CreateSerializedObjectIfPresent<ResourceAddress>(record, ICON_KEY);
    // A missing icon is logged but does not end the load, so goalIcon can be empty afterwards.
    if (!goalIcon) Log::Error(MISSING_ICON_ERROR_FORMATTER, id);
}

void AbstractGoalData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    ReadFlatKeys(row);
    reward = ItemReward::CreateItemReward(AssertValueForKey<std::string>(row, "rewardType"));
    // The reward can be null here, and the goal then has none.
    if (reward) reward->DeserializeFromSheet(row);
    // emplace makes a fresh address to read into, so goalIcon is set after a sheet import, and the
    // check in Deserialize has no counterpart here.
    goalIcon.emplace().DeserializeFromSheet(row);
}

void AbstractGoalData::ReadFlatKeys(const KeyedRecord& record) {
    internalTrackedValue = AssertValueForKey<std::string>(record, TRACKED_VALUE_KEY);
    targetAmount = AssertValueForKey<int64_t>(record, TARGET_AMOUNT_KEY);
    // Amounts of 0 and below are logged and 1 is the smallest that passes, but the value is kept
    // either way.
    if (targetAmount <= MINIMUM_TARGET_AMOUNT_KEY) Log::Error(BAD_TARGET_AMOUNT_ERROR_FORMATTER, id);
    resetValue = GetValueForKey<std::string>(record, RESET_VALUE_KEY, "");
    resetAmount = GetValueForKey<uint64_t>(record, RESET_AMOUNT_KEY, 0);
    showFlag = GetValueForKey<std::string>(record, SHOW_FLAG_KEY, "");
    hideFlag = GetValueForKey<std::string>(record, HIDE_FLAG_KEY, "");
    type = AssertValueForKey<GoalType>(record, TYPE_KEY);
    requiredWorldID = GetValueForKey<std::string>(record, REQUIRED_TASK_WORLD, "");
}
