/*
 * Builds daily tasks from content records and decides whether each one can be offered now.
 * CreateTaskData picks the subclass from the record's type, then the virtual Deserialize fills it,
 * base fields first and the weight after. Each IsAvailable override asks the general goal test
 * first, then asks the DataManager whether the player's progress leaves enough to do. Nothing is
 * cached, so an answer holds only for the moment of the call.
 */
#include "content/goals/task_data.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

// The new object is still empty; even its own Type() stays None until Deserialize runs.
std::shared_ptr<TaskData> NewTaskOfType(AbstractGoalData::GoalType type) {
    using enum AbstractGoalData::GoalType;
    switch (type) {
        case UpgradeItemReplenisher: return std::make_shared<ItemReplenisherUpgradeTaskData>();
        case UpgradeAppliances: return std::make_shared<UpgradeApplianceTaskData>();
        case UpgradeIngredients: return std::make_shared<UpgradeIngredientTaskData>();
        case CollectKey: return std::make_shared<CollectKeyTaskData>();
        case UnlockGate: return std::make_shared<UnlockGateTaskData>();
        case UnlockWorld: return std::make_shared<UnlockWorldTaskData>();
        // Kinds with no availability test of their own, such as ServeCustomers or ClearLevels,
        // share the plain class and its inherited IsAvailable.
        default: return std::make_shared<TaskData>();
    }
}

int TargetCount(const TaskData& task) {
    return TruncateTo<int>(static_cast<double>(task.TargetAmount()));
}

} // namespace

std::shared_ptr<TaskData> TaskData::CreateTaskData(const KeyedRecord& record) {
    // The type has to be read before the object exists, because it decides which overrides the
    // task will have.
    auto task = NewTaskOfType(AssertValueForKey<GoalType>(record, "type"));
    task->Deserialize(record);
    return task;
}

std::vector<std::shared_ptr<TaskData>> TaskData::DeserializeTaskDataList(const std::vector<KeyedRecord>& records) {
    std::vector<std::shared_ptr<TaskData>> tasks;
    for (const KeyedRecord& record : records) tasks.push_back(CreateTaskData(record));
    return tasks;
}

KeyedRecord TaskData::Serialize() const {
    KeyedRecord record = AbstractGoalData::Serialize();
    record.Set("weight", weight);
    return record;
}

void TaskData::Deserialize(const KeyedRecord& record) {
    AbstractGoalData::Deserialize(record);
    // A record without a weight gives 0, so reloading a task never keeps its earlier weight.
    weight = GetValueForKey<int64_t>(record, "weight", 0);
}

void TaskData::DeserializeFromSheet(const KeyedRecord& row) {
    AbstractGoalData::DeserializeFromSheet(row);
    weight = GetValueForKey<int64_t>(row, "weight", 0);
}

std::string ItemReplenisherUpgradeTaskData::TrackedValue() const {
    // With a stored value of "abc" the metric is "abc_Increased". The stored value stays bare
    // because IsAvailable uses it as the converter's id.
    return Format("{0}_Increased", internalTrackedValue);
}

bool ItemReplenisherUpgradeTaskData::IsAvailable() const {
    auto dataManager = ServiceLocator::Get<DataManager>();
    // HasConverter has to come before GetConverter, whose result is dereferenced at once.
    return TaskData::IsAvailable() && dataManager->HasConverter(internalTrackedValue) &&
           TargetAmount() < dataManager->GetConverter(internalTrackedValue)->GetRemainingUpgradeLevels();
}

bool UpgradeApplianceTaskData::IsAvailable() const {
    return TaskData::IsAvailable() &&
           ServiceLocator::Get<DataManager>()->HasAvaliableApplianceUpgrades(TargetCount(*this));
}

bool UpgradeIngredientTaskData::IsAvailable() const {
    return TaskData::IsAvailable() &&
           ServiceLocator::Get<DataManager>()->HasAvaliableIngredientUpgrades(TargetCount(*this));
}

bool CollectKeyTaskData::IsAvailable() const {
    // The target is compared here in its full 64 bits, without going through TargetCount.
    return TaskData::IsAvailable() && ServiceLocator::Get<DataManager>()->GetAvaliableKeyCount() >= TargetAmount();
}

bool UnlockGateTaskData::IsAvailable() const {
    return TaskData::IsAvailable() && ServiceLocator::Get<DataManager>()->HasAvaliableWorldGates(TargetCount(*this));
}

bool UnlockWorldTaskData::IsAvailable() const {
    return TaskData::IsAvailable() && ServiceLocator::Get<DataManager>()->HasLockedWorlds();
}
