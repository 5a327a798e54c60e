/*
 * Keeps the player's set of daily tasks, their prize and the events around their payouts. A new
 * set is drawn at random by weight with no goal type twice, after the old set has been reported
 * and cleaned up. Tasks that are added and tasks restored from a save are both hooked up through
 * ListenForPayout, which passes their payouts on to the DataManager events. A player flag marks
 * the prize as received until the next set clears it.
 */
#include "progression/data_manager.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/goals/task_data.h"
#include "progression/clock/date_utils.h"
#include "progression/clock/time_manager.h"
#include "progression/goals/task_instance.h"
#include "progression/loading/game_content.h"
#include "progression/player/player_data.h"
#include "progression/record_lists.h"
#include "progression/rewards/powerup_reward.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

namespace {

constexpr auto DAILY_TASKS_PRIZE_RECEIVED_FLAG = "dailyTaskPrizeReceived";
constexpr auto TASK_NOT_FOUND_FORMATTER = "Unable to find a task data of id {0}.";

} // namespace

const DataManager::List<TaskInstance>& DataManager::GetDailyTasks() const {
    return playerData->dailyTasks;
}

// Asks the stored marker, not the list, so a set that came out empty is not drawn again on each
// call.
void DataManager::InitializeTask() {
    if (!playerData->hasDailyTasks) GenerateNewDailyTasks();
}

// The order matters: the old tasks are reported and cleaned up while they are still in the list,
// and the event comes last, when tasks and prize are both in place.
void DataManager::GenerateNewDailyTasks() {
    RemovePlayerFlag(DAILY_TASKS_PRIZE_RECEIVED_FLAG);
    // Integer division drops the started hour, so 90 minutes count as 1.
    const int64_t idleHours =
        TimeManager::TimeSinceTimeStamp(GetTimeStamp(PlayerData::LAST_DAY_TIMESTAMPS)) / DateUtils::UNIX_HOUR;
    for (const auto& task : GetDailyTasks()) {
        if (!task->IsCompleted()) ServiceLocator::Get<PNAnalyticsManager>()->SendDailyTaskIncompleted(*task, idleHours);
        task->CleanUp();
    }

    // AddDailyTasks only appends, so the old set has to go first.
    playerData->dailyTasks.clear();
    AddDailyTasks(GetRandomDailyTasks());
    playerData->dailyPrize = GetRandomDailyTaskReward();
    playerData->hasDailyTasks = true;
    OnNewDailyTasksGenerated(GetDailyTasks());
}

// Tops up a set that is too small and keeps the tasks it has. With a target of 3 and one task
// held, it draws 2 of other types. With a full set the number asked for is 0 or less, and nothing
// is drawn.
void DataManager::CheckTaskCount() {
    List<TaskData> held;
    // The cast is unchecked. It relies on daily tasks being built from TaskData, as AddDailyTasks
    // does.
    for (const auto& task : GetDailyTasks()) held.push_back(std::static_pointer_cast<TaskData>(task->GoalData()));
    AddDailyTasks(GetRandomTasks(PNConstants::DAILY_TASKS_PER_DAY - int(held.size()), held));
}

void DataManager::AddDailyTasks(const List<TaskData>& tasks) {
    for (const auto& task : tasks)
        ListenForPayout(*playerData->dailyTasks.emplace_back(std::make_shared<TaskInstance>(task)));
}

// Rebuilds tasks from a save and returns them without touching playerData. A task whose goal data
// cannot be resolved is dropped.
DataManager::List<TaskInstance> DataManager::CreateTaskInstances(const JsonList& savedTasks) {
    List<TaskInstance> tasks;
    for (const JsonValue& saved : savedTasks) {
        auto task = SerializationUtils::CreateSharedObject<TaskInstance>(saved.AsRecord());
        if (task->GoalData()) ListenForPayout(*tasks.emplace_back(std::move(task)));
    }
    return tasks;
}

// The listener holds a reference to the task and sits in that task's own event. Lists hold shared
// pointers, so a growing or moved list does not move the task.
void DataManager::ListenForPayout(TaskInstance& task) {
    task.OnPayoutCollected.Add(this, [this, &task](bool status) { HandleDailyTaskPayoutCollected(task, status); });
}

// The second event depends on the state of the tasks alone, not on the status passed in.
void DataManager::HandleDailyTaskPayoutCollected(TaskInstance& task, bool status) {
    OnDailyTaskPayoutCollected(task, status);
    if (AreAllDailyTasksClaimed()) OnAllDailyTasksPayoutCollected(true);
}

// True for an empty set, as is AreAllDailyTasksClaimed.
bool DataManager::AreAllDailyTasksCompleted() const {
    return std::ranges::all_of(GetDailyTasks(), &TaskInstance::IsCompleted);
}

bool DataManager::AreAllDailyTasksClaimed() const {
    return std::ranges::all_of(GetDailyTasks(), &TaskInstance::HasReceivedPayout);
}

bool DataManager::HasRecievableDailyTaskPayout() const {
    return std::ranges::any_of(GetDailyTasks(), &TaskInstance::CanRecievePayout);
}

const std::shared_ptr<ItemReward>& DataManager::GetCurrentDailyPrize() const {
    return playerData->dailyPrize;
}

std::shared_ptr<ItemReward> DataManager::GetRandomDailyTaskReward() const {
    return std::make_shared<PowerupReward>(GetPowerUpData(PowerupReward::RANDOM_POWERUP_TYPE),
                                           AllTaskCompleteRewardCount());
}

bool DataManager::HasReceivedDailyTaskPrize() const {
    return HasPlayerFlag(DAILY_TASKS_PRIZE_RECEIVED_FLAG);
}

// The flag is set before the event, so a listener that calls back in here returns at once and the
// prize is announced once per set.
void DataManager::HandleReceivingDailyTaskPrize() {
    if (HasReceivedDailyTaskPrize()) return;
    SetPlayerFlag(DAILY_TASKS_PRIZE_RECEIVED_FLAG);
    OnDailyTaskPrizeReceived(GetCurrentDailyPrize());
}

std::shared_ptr<TaskData> DataManager::GetTaskDataByID(const std::string& taskID) const {
    return FindOrLog(content->taskData, taskID, TASK_NOT_FOUND_FORMATTER);
}

// Filters a list of its own, so the loaded content keeps all its tasks.
DataManager::List<TaskData> DataManager::GetAvailableTaskData(const List<TaskData>& excludedTasks) const {
    List<TaskData> tasks = EntitiesOf(content->taskData);
    std::erase_if(tasks, [&](const auto& task) { return Contains(excludedTasks, task) || !task->IsAvailable(); });
    return tasks;
}

DataManager::List<TaskData> DataManager::GetTaskDataByType(const GoalTypes& types) const {
    return GetTasksByType(EntitiesOf(content->taskData), types);
}

DataManager::List<TaskData> DataManager::GetTaskDataExcludingByType(const GoalTypes& types) const {
    return GetTasksExcludingByType(EntitiesOf(content->taskData), types);
}

// Takes the list by value and filters that copy. An empty list of types leaves no task here, but
// every task in GetTasksExcludingByType.
DataManager::List<TaskData> DataManager::GetTasksByType(List<TaskData> tasks, const GoalTypes& types) {
    std::erase_if(tasks, [&](const auto& task) { return !Contains(types, task->Type()); });
    return tasks;
}

DataManager::List<TaskData> DataManager::GetTasksExcludingByType(List<TaskData> tasks, const GoalTypes& types) {
    std::erase_if(tasks, [&](const auto& task) { return Contains(types, task->Type()); });
    return tasks;
}

// Availability is checked once, but the types are filtered again before each draw, since every
// drawn task blocks its type. If 3 are wanted and only two types are open, 2 come back.
DataManager::List<TaskData> DataManager::GetRandomTasks(int tasksToGet, const List<TaskData>& existingTasks) const {
    const List<TaskData> candidates = GetAvailableTaskData(existingTasks);
    GoalTypes takenTypes;
    for (const auto& task : existingTasks) takenTypes.push_back(task->Type());

    List<TaskData> drawn;
    while (std::ssize(drawn) < tasksToGet) {
        auto task = PNUtils::GetRandomIWeighted(GetTasksExcludingByType(candidates, takenTypes));
        // Nothing left to draw ends the loop early, so callers must accept a shorter list.
        if (!task) break;
        takenTypes.push_back(task->Type());
        drawn.push_back(std::move(task));
    }
    return drawn;
}

DataManager::List<TaskData> DataManager::GetRandomDailyTasks() const {
    return GetRandomTasks(PNConstants::DAILY_TASKS_PER_DAY);
}
