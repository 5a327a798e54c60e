#pragma once

#include <vector>

#include "app/weighted.h"
#include "content/goals/goal_data.h"

/// A goal that can be drawn as a daily task. The kinds below are offered only while they can still be finished.
class TaskData : public AbstractGoalData, public IWeighted {
public:
    /// Builds the kind that the record's "type" asks for.
    static std::shared_ptr<TaskData> CreateTaskData(const KeyedRecord& record);
    static std::vector<std::shared_ptr<TaskData>> DeserializeTaskDataList(const std::vector<KeyedRecord>& records);

    float GetWeight() const override { return static_cast<float>(weight); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    int64_t weight = 0;
};

/// Upgrade the converter that "trackedValue" names.
class ItemReplenisherUpgradeTaskData : public TaskData {
public:
    std::string TrackedValue() const override;
    bool IsAvailable() const override;
};

/// Upgrade appliances in any standard world.
class UpgradeApplianceTaskData : public TaskData {
public:
    bool IsAvailable() const override;
};

/// Upgrade ingredients in any standard world.
class UpgradeIngredientTaskData : public TaskData {
public:
    bool IsAvailable() const override;
};

/// Win keys in any standard world.
class CollectKeyTaskData : public TaskData {
public:
    bool IsAvailable() const override;
};

/// Open gates in any standard world.
class UnlockGateTaskData : public TaskData {
public:
    bool IsAvailable() const override;
};

/// Reach the next standard world.
class UnlockWorldTaskData : public TaskData {
public:
    bool IsAvailable() const override;
};
