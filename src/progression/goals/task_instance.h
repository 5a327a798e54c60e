#pragma once

#include "progression/goals/goal_instance.h"

class TaskData;

/// One of today's tasks. It counts from the moment it was drawn.
class TaskInstance : public AbstractGoalInstance {
public:
    static constexpr const char* TASK_DATA_ID_KEY = "taskDataID";

    /// For reading a saved task.
    TaskInstance() = default;
    explicit TaskInstance(std::shared_ptr<TaskData> task);

    void CollectPayout() override;

    KeyedRecord Serialize() const override;
    /// GoalData is null afterwards when the task is no longer part of the game.
    void Deserialize(const KeyedRecord& record) override;
};
