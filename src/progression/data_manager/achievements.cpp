/*
 * Builds the player's achievement instances from content records and saved JSON, answers queries
 * about them, and ties them to the platform's game services. Content holds the fixed records and
 * playerData the live instances, both keyed by achievement id. Startup fills in missing instances
 * and then requests sign-in; on success a routine waits, loads the platform's achievements, links
 * them to the local ones and pushes progress. Collecting a payout restarts the achievements that
 * depend on it and raises an event for listeners.
 */
#include "progression/data_manager.h"

#include "content/goals/achievement_data.h"
#include "content/goals/task_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "platform/game_services.h"
#include "platform/platform.h"
#include "progression/goals/achievement_instance.h"
#include "progression/loading/game_content.h"
#include "progression/player/player_data.h"
#include "progression/record_lists.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

namespace {

// {0} takes the word "data" or "instance", which tells a missing content record from a missing
// player instance in the log.
constexpr auto ACHIEVEMENT_NOT_FOUND_FORMATTER = "Unable to find a achievement {0} of id {1}.";

// The task's tracked value selects the subclass, and a value that matches none of them gives the
// plain base instance. A new specialised type must be added here, or its achievements silently get
// the base behaviour. The record and its task must not be null, as both are dereferenced
// unchecked.
std::shared_ptr<AchievementInstance> InstanceOfRightKind(const std::shared_ptr<AchievementData>& record) {
    const std::string trackedValue = record->AchievementTask()->TrackedValue();
    if (trackedValue == UpgradedApplianceCountAchievementInstance::ACHIEVEMENT_TYPE) {
        return std::make_shared<UpgradedApplianceCountAchievementInstance>(record);
    }
    if (trackedValue == UpgradedIngredientCountAchievementInstance::ACHIEVEMENT_TYPE) {
        return std::make_shared<UpgradedIngredientCountAchievementInstance>(record);
    }
    if (trackedValue == UpgradedCountInWorldAchievementInstance::ACHIEVEMENT_TYPE) {
        return std::make_shared<UpgradedCountInWorldAchievementInstance>(record);
    }
    return std::make_shared<AchievementInstance>(record);
}

} // namespace

std::shared_ptr<AchievementData> DataManager::GetAchievementDataByID(const std::string& id) const {
    auto record = ValueOr(content->achievementData, id);
    if (!record) Log::Info(ACHIEVEMENT_NOT_FOUND_FORMATTER, "data", id);
    return record;
}

std::shared_ptr<AchievementInstance> DataManager::GetAchievementByID(const std::string& id) const {
    auto achievement = ValueOr(playerData->achievements, id);
    if (!achievement) Log::Info(ACHIEVEMENT_NOT_FOUND_FORMATTER, "instance", id);
    return achievement;
}

DataManager::List<AchievementInstance> DataManager::GetAchievements() const {
    return EntitiesOf(playerData->achievements);
}

DataManager::List<AchievementInstance> DataManager::GetVisibleAchievements() const {
    return Sorted(RecordsWhere<AchievementInstance>(playerData->achievements, [](const auto& achievement) {
        return achievement.GoalData()->IsAvailable() && achievement.GetAchievementData()->ShowInList();
    }));
}

// An unlock condition is the id of another achievement whose payout must already have been
// received; if that achievement has no instance, the answer is false. A world-specific achievement
// also needs a current world with the same id, so it is unavailable while no world is set.
bool DataManager::IsAchievementAvailable(const AchievementData& achievement) const {
    if (!achievement.ShowInList()) return false;
    if (achievement.HasUnlockCondition()) {
        const auto previous = GetAchievementByID(achievement.UnlockCondition());
        if (!previous || !previous->HasReceivedPayout()) return false;
    }
    return !achievement.IsWorldSpecific() || (currentWorld && currentWorld->ID() == achievement.WorldSpecific());
}

bool DataManager::HasRecievableAchievementPayout() const {
    // The member pointer works on a list of shared pointers because the algorithm calls it through
    // std::invoke, which dereferences them. An empty list gives false.
    return std::ranges::any_of(GetAchievements(), &AchievementInstance::CanRecievePayout);
}

void DataManager::PushAchievementProgress() const {
    for (const auto& [id, achievement] : playerData->achievements) achievement->ReportProgress();
}

// Saved entries whose content record no longer exists are dropped. If two entries share an id, the
// later one replaces the earlier.
EntityMap<AchievementInstance> DataManager::CreateAchievementInstances(const JsonList& savedAchievements) {
    EntityMap<AchievementInstance> achievements;
    for (const JsonValue& element : savedAchievements) {
        const KeyedRecord& saved = element.AsRecord();
        const auto record =
            GetAchievementDataByID(saved.Get<std::string>(AchievementInstance::ACHIEVEMENT_DATA_ID_KEY));
        if (!record) continue;
        auto achievement = CreateAchievementInstance(record);
        achievement->Deserialize(saved);
        achievements[record->ID()] = std::move(achievement);
    }
    return achievements;
}

void DataManager::InitializeAchievements() {
    for (const auto& [id, record] : content->achievementData) {
        // Only ids the player lacks get a new instance, so progress already restored from a save
        // is kept. Restored instances must therefore be in playerData before this runs.
        if (!GetAchievementByID(id)) playerData->achievements[id] = CreateAchievementInstance(record);
    }
    IGameServices& gameServices = *Platform::Get().gameServices;
    gameServices.Activate();
    gameServices.Authenticate({this, &DataManager::ProcessAuthentication});
}

void DataManager::DestroyAchievementManager() {
    for (const auto& [id, achievement] : playerData->achievements) achievement->CleanUp();
}

std::shared_ptr<AchievementInstance> DataManager::CreateAchievementInstance(
    const std::shared_ptr<AchievementData>& record) {
    auto achievement = InstanceOfRightKind(record);
    // The handler captures a plain reference because the achievement owns this signal; capturing
    // the shared_ptr would make the achievement keep itself alive.
    achievement->OnPayoutCollected.Add(
        this, [this, &collected = *achievement](bool status) { HandleAchievementPayoutCollected(collected, status); });
    return achievement;
}

// A false status skips only the analytics report; dependants are still reset and the event still
// fires. If "b" has the unlock condition "a", collecting "a" resets the progress of "b". The event
// comes last, so listeners see the dependants already reset.
void DataManager::HandleAchievementPayoutCollected(AchievementInstance& achievement, bool status) {
    if (status) ServiceLocator::Get<PNAnalyticsManager>()->SendAchievementCompleted(achievement);
    // The next one in a chain counts from the moment it is unlocked.
    for (const auto& [id, next] : playerData->achievements) {
        if (next->UnlockCondition() == achievement.GetAchievementData()->ID()) next->ResetProgress();
    }
    OnAchievementPayoutCollected(achievement, status);
}

void DataManager::ProcessAuthentication(bool success) {
    if (success) StartRoutine(WaitForPlatformAuthentication());
}

// Loading is requested only after sign-in is confirmed and then no scene is loading. The waits
// suspend this routine rather than block the caller.
Routine DataManager::WaitForPlatformAuthentication() {
    co_await WaitUntil([] { return Platform::Get().gameServices->IsAuthenticated(); });
    co_await WaitUntil([] { return !ServiceLocator::Get<NavigationSceneManager>()->IsLoadingScene(); });
    Platform::Get().gameServices->LoadAchievements({this, &DataManager::ProcessLoadedAchievements});
}

// Every match is linked before any progress is pushed, so instances report with their platform
// counterpart already set. Platform achievements without a local match are skipped, and progress
// is pushed even if the list is empty.
void DataManager::ProcessLoadedAchievements(const std::vector<PlatformAchievement>& platformAchievements) {
    for (const PlatformAchievement& platformAchievement : platformAchievements) {
        if (const auto achievement = GetAchievementByMatchingPlatformAchievement(platformAchievement)) {
            achievement->SetPlatformAchievement(platformAchievement);
        }
    }
    PushAchievementProgress();
}

// Linear search in which the first match wins; null means that no local achievement corresponds.
std::shared_ptr<AchievementInstance> DataManager::GetAchievementByMatchingPlatformAchievement(
    const PlatformAchievement& platformAchievement) const {
    for (const auto& [id, achievement] : playerData->achievements) {
        if (achievement->MatchingPlatformAchievement(platformAchievement)) return achievement;
    }
    return nullptr;
}
