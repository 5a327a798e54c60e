/*
 * Measures achievements on top of the goal progress in AbstractGoalInstance and keeps them in step
 * with the platform's game services. The plain kind uses the metric of the achievement's task,
 * while the derived kinds count fully upgraded items in the worlds afresh at each query. Both feed
 * PercentCompleted, which decides about the payout and is what ReportProgress sends. Availability
 * and world data come from the data manager.
 */
#include "progression/goals/achievement_instance.h"

#include <algorithm>

#include "content/goals/achievement_data.h"
#include "content/goals/task_data.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "engine/core/numbers.h"
#include "platform/game_services.h"
#include "platform/platform.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

template <class Item>
uint64_t CountFullyUpgraded(const std::vector<std::shared_ptr<Item>>& items) {
    return std::ranges::count_if(items, [](const auto& item) { return item->HasReachedMaxLevel(); });
}

DataManager::List<WorldData> StandardWorlds() {
    return ServiceLocator::Get<DataManager>()->GetLoadedWorldData(false);
}

std::shared_ptr<WorldData> WorldOf(const AchievementData& achievement) {
    return ServiceLocator::Get<DataManager>()->GetWorldDataByID(achievement.WorldSpecific());
}

} // namespace

// The base is built before the member, so the task is read before achievement is moved from. The
// pointer must not be null.
AchievementInstance::AchievementInstance(std::shared_ptr<AchievementData> achievement)
    : AbstractGoalInstance(achievement->AchievementTask()), achievementData(std::move(achievement)) {}

bool AchievementInstance::HasUnlockCondition() const {
    return achievementData->HasUnlockCondition();
}

const std::string& AchievementInstance::UnlockCondition() const {
    return achievementData->UnlockCondition();
}

bool AchievementInstance::IsAvaliable() const {
    return ServiceLocator::Get<DataManager>()->IsAchievementAvailable(*achievementData);
}

// RecievableStatus calls this override, so a completed achievement that is not available yet sorts
// as in progress.
bool AchievementInstance::CanRecievePayout() const {
    return IsAvaliable() && AbstractGoalInstance::CanRecievePayout();
}

void AchievementInstance::CollectPayout() {
    ReportProgress();
    AbstractGoalInstance::CollectPayout();
}

int AchievementInstance::CompareTo(const AbstractGoalInstance& other) const {
    const auto* achievement = dynamic_cast<const AchievementInstance*>(&other);
    if (!achievement || RecievableStatus() != other.RecievableStatus()) return AbstractGoalInstance::CompareTo(other);
    const int64_t order = achievementData->SortOrder();
    const int64_t otherOrder = achievement->achievementData->SortOrder();
    // Compares instead of subtracting, because a 64-bit difference may not fit an int. Orders 3
    // and 5 give 0 - 1 = -1.
    return int(order > otherOrder) - int(order < otherOrder);
}

bool AchievementInstance::MatchingPlatformAchievement(const PlatformAchievement& platformAchievement) const {
    return platformAchievement.id == achievementData->PlayStoreID();
}

void AchievementInstance::SetPlatformAchievement(const PlatformAchievement& platformAchievement) {
    const float platformCompletion = float(platformAchievement.percentCompleted / 100);
    if (PercentCompleted() >= platformCompletion) return ReportProgress();
    const uint64_t progress = RoundTo<uint64_t>(platformCompletion * float(GoalData()->TargetAmount()));
    const uint64_t current = GetCurrentTrackedValue();
    // With target 200, current 120 and a platform at 50%, progress is 100 and the start becomes
    // 20. With current 60, min keeps the unsigned subtraction at 0 instead of wrapping.
    SetInitialTrackedValue(current - std::min(current, progress));
}

// Without progress the callback is not called at all, so nothing may wait on it.
void AchievementInstance::ReportProgress(Callback<bool> callback) const {
    const double percent = double(PercentCompleted()) * 100;
    if (percent > 0)
        Platform::Get().gameServices->ReportProgress(achievementData->PlayStoreID(), percent, std::move(callback));
}

KeyedRecord AchievementInstance::Serialize() const {
    KeyedRecord record = AbstractGoalInstance::Serialize();
    record.Set(ACHIEVEMENT_DATA_ID_KEY, achievementData->ID());
    return record;
}

uint64_t UpgradedApplianceCountAchievementInstance::GetCurrentTrackedValue() const {
    uint64_t count = 0;
    for (const auto& world : StandardWorlds()) count += CountFullyUpgraded(world->GetAllApplianceData());
    return count;
}

uint64_t UpgradedIngredientCountAchievementInstance::GetCurrentTrackedValue() const {
    uint64_t count = 0;
    for (const auto& world : StandardWorlds()) count += CountFullyUpgraded(world->GetAllRawIngredientData());
    return count;
}

uint64_t UpgradedCountInWorldAchievementInstance::GetCurrentTrackedValue() const {
    const auto world = WorldOf(*GetAchievementData());
    if (!world) return 0;
    return CountFullyUpgraded(world->GetAllApplianceData()) + CountFullyUpgraded(world->GetAllRawIngredientData());
}

float UpgradedCountInWorldAchievementInstance::PercentCompleted() const {
    const auto world = WorldOf(*GetAchievementData());
    const int total = world ? world->GetTotalUpgradableCount() : 0;
    // A missing world or one with nothing to upgrade counts as complete, which also avoids a
    // division by zero. With 5 of 10 items done the result is 0.5.
    return total == 0 ? 1 : float(GetCurrentTrackedValue()) / float(total);
}
