/*
 * Checks tasks and achievements, mostly that what they refer to exists. Both kinds pass through
 * the same goal check, which takes the built goal together with its raw record; each then adds the
 * rules of its own kind.
 */
#include "check/checks.h"
#include "check/expectations.h"
#include "content/goals/achievement_data.h"
#include "content/goals/task_data.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

void CheckGoal(const Place& place, const TaskData& goal, const KeyedRecord& record) {
    const auto tracked = record.Get<std::string>("trackedValue");
    place.Expect(!tracked.empty(), "tracks nothing");
    ExpectReward(place, goal.Reward().get());
    if (!goal.RequiredWorldID().empty()) ExpectWorld(place, goal.RequiredWorldID());
    // For this type of goal the tracked value is itself the ID of a converter.
    if (goal.Type() == AbstractGoalData::GoalType::UpgradeItemReplenisher) {
        place.Expect(ServiceLocator::Get<DataManager>()->HasConverter(tracked), "there is no converter \"{0}\"",
                     tracked);
    }
    constexpr std::string_view SERVED_SUFFIX = "_IngredientServed";
    // The ingredient's ID is what stands before the suffix: \"tomato_IngredientServed\" has to
    // name an ingredient \"tomato\".
    if (tracked.ends_with(SERVED_SUFFIX))
        ExpectIngredient(place, tracked.substr(0, tracked.size() - SERVED_SUFFIX.size()));
}

void CheckTask(const Place& place, const KeyedRecord& record) {
    const auto task = TaskData::CreateTaskData(record);
    CheckGoal(place, *task, record);
    place.Expect(task->GetWeight() > 0, "is never drawn without a positive \"weight\"");
}

void CheckAchievement(const Place& place, const KeyedRecord& record) {
    const auto achievement = CreateSerializedObject<AchievementData>(record);
    // An achievement's record also holds the fields of its goal, so the same record serves both.
    CheckGoal(place, *achievement.AchievementTask(), record);
    if (achievement.IsWorldSpecific()) ExpectWorld(place, achievement.WorldSpecific());
    if (achievement.HasUnlockCondition()) {
        const std::string& earlier = achievement.UnlockCondition();
        // An achievement that waited for itself could never unlock, so its own ID is refused
        // before the look-up.
        place.Expect(earlier != achievement.ID() && ServiceLocator::Get<DataManager>()->GetAchievementDataByID(earlier),
                     "there is no other achievement \"{0}\"", earlier);
    }
}

} // namespace

void CheckGoals(Findings& findings) {
    CheckFile(findings, "data/tasks.json",
              [](const Place& place, const KeyedRecord& file) { place.ForEachRecord(file, "taskData", CheckTask); });
    CheckFile(findings, "data/achievements.json", [](const Place& place, const KeyedRecord& file) {
        place.ForEachRecord(file, "achievementData", CheckAchievement);
    });
}
