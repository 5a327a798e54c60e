/*
 * Loads and saves an achievement together with its task, both in one flat record. ReadOwnKeys
 * serves the JSON and the sheet path, and the task then reads its keys from that same record or
 * row.
 */
#include "content/goals/achievement_data.h"

#include "content/goals/task_data.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord AchievementData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("playStoreID", playStoreID);
    record.Set("gameCenterID", iosAchievementID);
    record.Set("unlockCondition", unlockCondition);
    record.Set("sortOrder", sortOrder);
    record.Set("worldSpecific", worldSpecific);
    record.Set("showInList", showInList);
    // The task's keys are merged in rather than nested, because Deserialize hands the whole record
    // to CreateTaskData.
    if (achievementTask) record.SetAll(achievementTask->Serialize());
    return record;
}

void AchievementData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadOwnKeys(record);
    achievementTask = TaskData::CreateTaskData(record);
}

void AchievementData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    ReadOwnKeys(row);
    // A row makes a plain TaskData, while the JSON path leaves the choice of object to
    // CreateTaskData.
    achievementTask = std::make_shared<TaskData>();
    achievementTask->DeserializeFromSheet(row);
}

void AchievementData::ReadOwnKeys(const KeyedRecord& record) {
    playStoreID = GetValueForKey<std::string>(record, "playStoreID", "");
    iosAchievementID = GetValueForKey<std::string>(record, "gameCenterID", "");
    unlockCondition = GetValueForKey<std::string>(record, "unlockCondition", "");
    sortOrder = AssertValueForKey<int64_t>(record, "sortOrder");
    worldSpecific = GetValueForKey<std::string>(record, "worldSpecific", "");
    // Listed unless the data says otherwise.
    showInList = GetValueForKey(record, "showInList", true);
}
