/*
 * Tells which upgrades of an item the content recommends, by joining three stored level ids with
 * the player's item count and completed levels. The item count serves directly as the index into
 * the ids, and a recommendation counts only once its level is complete. An item whose next upgrade
 * is already on its way is judged by the upgrade after that.
 */
#include "content/market/recommendable_entity.h"

#include "content/world/world_data.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "framework/util/list_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

// The keys count from 1 and the array from 0: "lvl1Recommend" is read at count 0, so it recommends
// the first purchase.
constexpr std::array RECOMMENDATION_KEYS = {"lvl1Recommend", "lvl2Recommend", "lvl3Recommend"};

} // namespace

int RecommendableEntity::RecommendationComparer::Compare(const RecommendableEntity& x,
                                                         const RecommendableEntity& y) const {
    // A result of 0 makes two items equal for SortedRecommendedGameElement, which then keeps only
    // the first of them.
    return worldData.CompareLevelID(x.GetCurrentRecommendationLevel(), y.GetCurrentRecommendationLevel());
}

int64_t RecommendableEntity::UpgradeLevel() const {
    return ServiceLocator::Get<DataManager>()->GetInventoryItemCount(id);
}

int64_t RecommendableEntity::PowerLevel() const {
    // An item count of 0 gives -1, and a newly bought item has power level 0.
    return UpgradeLevel() - 1;
}

std::string RecommendableEntity::GetRecommendationLevel(int64_t level) const {
    // A count of 3 is past the last of the three ids and gives an empty string.
    return ListUtils::HasIndex(recommendingLevelIDs, level) ? recommendingLevelIDs[level] : "";
}

bool RecommendableEntity::HasRecommendationLevel(int64_t level) const {
    std::string levelID = GetRecommendationLevel(level);
    return !levelID.empty() && ServiceLocator::Get<DataManager>()->IsLevelComplete(levelID);
}

bool RecommendableEntity::HasAvailableRecommendation() const {
    if (!HasCurrentRecommendationLevel()) return false;
    // A converter under the item's own id marks a running delivery.
    bool isBeingDelivered = ServiceLocator::Get<DataManager>()->HasConverter(id);
    // At count 1 with a delivery running, the ids at index 1 and index 2 must both belong to
    // completed levels.
    return !isBeingDelivered || HasRecommendationLevel(UpgradeLevel() + 1);
}

KeyedRecord RecommendableEntity::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    for (size_t level = 0; level < RECOMMENDATION_KEYS.size(); ++level) {
        record.Set(RECOMMENDATION_KEYS[level], recommendingLevelIDs[level]);
    }
    return record;
}

void RecommendableEntity::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadRecommendations(record);
}

void RecommendableEntity::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    ReadRecommendations(row);
}

void RecommendableEntity::ReadRecommendations(const KeyedRecord& record) {
    for (size_t level = 0; level < RECOMMENDATION_KEYS.size(); ++level) {
        // Missing keys overwrite with an empty string, so loading again leaves no old id behind.
        recommendingLevelIDs[level] = GetValueForKey<std::string>(record, RECOMMENDATION_KEYS[level], "");
    }
}
