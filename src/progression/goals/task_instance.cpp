/*
 * Tracks a drawn task from the metric's value at that moment, reports its payout to analytics and
 * restores it from a save by its id.
 */
#include "progression/goals/task_instance.h"

#include "content/goals/task_data.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

TaskInstance::TaskInstance(std::shared_ptr<TaskData> task) : AbstractGoalInstance(std::move(task)) {
    // With the metric at 120 and a target of 10, the task is complete at 130.
    AbstractGoalInstance::SetInitialTrackedValue(AbstractGoalInstance::GetCurrentTrackedValue());
}

void TaskInstance::CollectPayout() {
    // Sent before the base call, which ends the unclaimed state; a repeated call sends nothing.
    if (IsPayoutUnclaimed()) ServiceLocator::Get<PNAnalyticsManager>()->SendDailyTaskCompleted(*this);
    AbstractGoalInstance::CollectPayout();
}

KeyedRecord TaskInstance::Serialize() const {
    KeyedRecord record = AbstractGoalInstance::Serialize();
    record.Set(TASK_DATA_ID_KEY, GoalData()->ID());
    return record;
}

void TaskInstance::Deserialize(const KeyedRecord& record) {
    SetGoalData(ServiceLocator::Get<DataManager>()->GetTaskDataByID(record.Get<std::string>(TASK_DATA_ID_KEY)));
    AbstractGoalInstance::Deserialize(record);
}
