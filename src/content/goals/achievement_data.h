#pragma once

#include <cstdint>
#include <memory>

#include "content/core/entity_data.h"

class TaskData;

/// A permanent goal, with its place in the list and its ids in the platforms' game services. Its JSON object also
/// holds every key of its task.
class AchievementData : public EntityData {
public:
    const std::string& PlayStoreID() const { return playStoreID; }
    const std::string& IOSAchievementID() const { return iosAchievementID; }
    /// The achievement whose reward must be collected before this one appears.
    const std::string& UnlockCondition() const { return unlockCondition; }
    bool HasUnlockCondition() const { return !unlockCondition.empty(); }
    int64_t SortOrder() const { return sortOrder; }
    /// The only world in which it is listed.
    const std::string& WorldSpecific() const { return worldSpecific; }
    bool IsWorldSpecific() const { return !worldSpecific.empty(); }
    bool ShowInList() const { return showInList; }
    const std::shared_ptr<TaskData>& AchievementTask() const { return achievementTask; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    void ReadOwnKeys(const KeyedRecord& record);

    std::string playStoreID;
    std::string iosAchievementID;
    std::string unlockCondition;
    int64_t sortOrder = 0;
    std::string worldSpecific;
    bool showInList = true;
    std::shared_ptr<TaskData> achievementTask;
};
