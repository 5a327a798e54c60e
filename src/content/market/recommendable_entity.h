#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/core/entity_data.h"

class WorldData;

/// An upgradable item, each of whose upgrades the content can recommend once a certain level has been won.
/// Whatever depends on the player is worked out anew at each call.
class RecommendableEntity : public EntityData {
public:
    /// Orders items by where their recommending levels stand in a world's level list.
    class RecommendationComparer {
    public:
        explicit RecommendationComparer(const WorldData& worldData) : worldData(worldData) {}

        int Compare(const RecommendableEntity& x, const RecommendableEntity& y) const;

        /// The items that have a recommendation, in order, and only the first for each recommending level.
        template <class T>
        static std::vector<std::shared_ptr<T>> SortedRecommendedGameElement(
            const WorldData& world, const std::vector<std::shared_ptr<T>>& items) {
            RecommendationComparer comparer(world);
            auto isBefore = [&comparer](const auto& x, const auto& y) { return comparer.Compare(*x, *y) < 0; };
            std::vector<std::shared_ptr<T>> sorted;
            for (const auto& item : items) {
                if (!item->HasAvailableRecommendation()) continue;
                auto [first, last] = std::equal_range(sorted.begin(), sorted.end(), item, isBefore);
                if (first == last) sorted.insert(first, item);
            }
            return sorted;
        }

    private:
        const WorldData& worldData;
    };

    /// The player's item count of this id; 0 while it is not owned.
    int64_t UpgradeLevel() const;
    bool IsUnlocked() const { return UpgradeLevel() > 0; }
    virtual int UpgradeLevelCount() const = 0;
    bool HasReachedMaxLevel() const { return UpgradeLevel() >= UpgradeLevelCount(); }
    virtual int64_t PowerLevel() const;

    /// The id of the level that recommends going up from the given upgrade level; empty when there is none.
    std::string GetRecommendationLevel(int64_t level) const;
    std::string GetCurrentRecommendationLevel() const { return GetRecommendationLevel(UpgradeLevel()); }
    bool HasRecommendationLevel(int64_t level) const;
    bool HasCurrentRecommendationLevel() const { return HasRecommendationLevel(UpgradeLevel()); }
    /// Whether an upgrade is recommended that is not already on its way.
    bool HasAvailableRecommendation() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    void ReadRecommendations(const KeyedRecord& record);

    std::array<std::string, 3> recommendingLevelIDs;
};
