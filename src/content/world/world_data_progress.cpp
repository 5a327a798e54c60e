/*
 * Works out the player's progress through a world by combining its static content with the saved
 * state in DataManager. Nothing is cached here: level completion, gate flags and key counts are
 * asked for again on each call, so results follow the save at once. The level rules walk
 * worldNodes in list order, which makes that order part of the game's progression. DataManager
 * must be registered with ServiceLocator before these progress queries run.
 */
#include <algorithm>

#include "app/pn_constants.h"
#include "content/customers/customer_skin_data.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/util/list_utils.h"
#include "progression/data_manager.h"
#include "progression/rewards/token_reward.h"

using namespace Corvane;

namespace {

bool IsComplete(const std::string& levelID) {
    return ServiceLocator::Get<DataManager>()->IsLevelComplete(levelID);
}

// Sorts the items by recommendation and keeps the front of the list. The clamp stops a negative
// count from becoming a huge size, and a large one from padding the list with null pointers: with
// 3 items, a count of 5 gives 3 and -1 gives none.
template <class T>
WorldData::List<T> FirstRecommended(const WorldData& world, const WorldData::List<T>& items, int64_t count) {
    auto sorted = RecommendableEntity::RecommendationComparer::SortedRecommendedGameElement(world, items);
    sorted.resize(std::clamp<int64_t>(count, 0, std::ssize(sorted)));
    return sorted;
}

// Starts from one per item and subtracts each item's upgrade level, so three items at levels 0, 1
// and 0 give 3 - 1 = 2.
template <class T>
int CountLessLevels(const WorldData::List<T>& items) {
    int remaining = static_cast<int>(items.size());
    for (const auto& item : items) remaining = static_cast<int>(remaining - item->UpgradeLevel());
    return remaining;
}

} // namespace

// The parameters share names with members. Inside the parentheses the name means the parameter, so
// the move takes from the argument and not from the member being built.
WorldData::WorldCompletionReport::WorldCompletionReport(std::string worldID, int activeNodeCount, int totalNodeCount,
                                                        int completedLevels, int totalLevelCount)
    : worldID(std::move(worldID)),
      activeNodeActive(activeNodeCount),
      totalNodeCount(totalNodeCount),
      completedLevels(completedLevels),
      totalLevelCount(totalLevelCount) {}

std::vector<std::string> WorldData::GetUnlockedCharacterSkins() const {
    std::vector<std::string> ids;
    for (const auto& [skinID, skin] : customerSkins) {
        if (skin->IsSkinAvaliableForRandom()) ids.push_back(skinID);
    }
    return ids;
}

WorldData::List<IngredientData> WorldData::GetRecommendedIngredients(int64_t count) const {
    return FirstRecommended(*this, GetAllIngredientData(), count);
}

WorldData::List<ApplianceData> WorldData::GetRecommendedAppliances(int64_t count) const {
    return FirstRecommended(*this, GetAllApplianceData(), count);
}

int WorldData::GetTotalUpgradableCount() const {
    return GetTotalUpgradableAppliancesCount() + GetTotalUpgradableIngredientsCount();
}

int WorldData::GetAvaliableApplianceUgrades() const {
    return CountLessLevels(GetAllApplianceData());
}

int WorldData::GetAvaliableIngredientUpgrades() const {
    return CountLessLevels(GetMarketIngredients());
}

int64_t WorldData::GetCollectedKeyCount() const {
    return ServiceLocator::Get<DataManager>()->GetInventoryItemCount(
        TokenReward::GetInventoryKeyForToken(id, TokenType::Key));
}

int64_t WorldData::GetRemainingKeyCount() const {
    return totalKeyCount - GetCollectedKeyCount();
}

// A gate counts as locked until the player flag built from its ID is set, so changing a lock's ID
// or the flag format makes opened gates count as locked again.
int WorldData::LockedGateCount() const {
    auto isLocked = [](const auto& lock) {
        return !ServiceLocator::Get<DataManager>()->HasPlayerFlag(
            Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, lock->ID()));
    };
    return static_cast<int>(std::ranges::count_if(worldLocks, isLocked));
}

// Only the first level of the last node decides this, so a world can be beaten while other levels
// are still open. IsWorldFinished is the stricter test.
bool WorldData::IsWorldBeaten() const {
    return IsComplete(ListUtils::First(ListUtils::Last(worldNodes)->NodeLevels()));
}

bool WorldData::IsWorldFinished() const {
    return std::ranges::none_of(worldNodes, &NodeData::HasUnbeatenLevel);
}

bool WorldData::IsLastWorld() const {
    return ServiceLocator::Get<DataManager>()->IsLastWorld(*this);
}

// A level is available when it is the first incomplete one in a node that the player has reached,
// so a completed level gives false. Take nodes {a1, a2} and {b1, b2} in an unlocked world with
// only a1 done: a2 and b1 are available, b2 is not.
bool WorldData::IsLevelAvaliable(const std::string& levelID) const {
    if (!HasLevel(levelID)) {
        Log::Error("No level with ID {0} exists in world {1}.", levelID, id);
        return false;
    }
    bool isWorldUnlocked = ServiceLocator::Get<DataManager>()->IsWorldUnlocked(id);
    for (const auto& node : worldNodes) {
        const auto& levels = node->NodeLevels();
        auto next = std::ranges::find_if_not(levels, IsComplete);
        // The world's own lock holds back only the first node. Later nodes are reached through the
        // check at the end of the loop.
        bool isOpen = isWorldUnlocked || node != worldNodes.front();
        if (isOpen && next != levels.end() && *next == levelID) return true;
        // Completing a node's first level opens the next node, so the walk ends at the first node
        // where that is still to do.
        if (!IsComplete(ListUtils::First(levels))) return false;
    }
    return false;
}

WorldData::WorldCompletionReport WorldData::GetCompletionReport() const {
    int activeNodes = 0;
    int completedLevels = 0;
    int totalLevels = 0;
    for (const auto& node : worldNodes) {
        auto completed = static_cast<int>(std::ranges::count_if(node->NodeLevels(), IsComplete));
        // One completed level is enough to make a node active. Nodes of 3 and 2 levels with 1 and
        // 0 completed report 1 active node of 2, and 1 level of 5.
        if (completed > 0) ++activeNodes;
        completedLevels += completed;
        totalLevels += static_cast<int>(node->NodeLevels().size());
    }
    return {id, activeNodes, static_cast<int>(worldNodes.size()), completedLevels, totalLevels};
}
