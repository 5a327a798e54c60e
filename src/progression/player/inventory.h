#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/serialization/serializable.h"
#include "progression/player/keyed_events.h"

using ItemCounts = OrderedMap<std::string, int64_t>;

/// Called with the new count and the old one.
using InventoryUpdateDelegate = Callback<int64_t, int64_t>;

/// Counts by id, with listeners per id. The player's record has one for currencies and one for items. Every change
/// is also booked as a metric. It never refuses or clamps a change: that is for its callers to decide.
class Inventory : public Corvane::ISerializable {
public:
    static constexpr const char* INVENTORY_INCREASED_METRIC_FORMATTER = "{0}_Increased";
    static constexpr const char* INVENTORY_DECREASED_METRIC_FORMATTER = "{0}_Decreased";

    /// The number of possible increases or decreases when nothing bounds them.
    static constexpr int64_t UNBOUNDED = INT64_MAX;

    template <class Map>
    static void MergeIntoInventory(Map& counts, const typename Map::key_type& key, int64_t amount) {
        counts[key] += amount;
    }

    /// Sums the maps. A sum stops at 0, while a key's first value is taken as it is.
    template <class Map, class... More>
    static Map MergeInventories(Map merged, const More&... more) {
        [[maybe_unused]] const auto mergeIn = [&merged](const Map& counts) {
            for (const auto& [key, amount] : counts) {
                merged[key] = merged.count(key) ? std::max<int64_t>(0, merged.at(key) + amount) : amount;
            }
        };
        (mergeIn(more), ...);
        return merged;
    }

    int64_t GetItemCount(const std::string& itemID) const;
    /// Every id that was ever stored, whatever its count is now.
    std::vector<std::string> GetInventoryList() const;

    void SetInventory(const std::string& itemID, int64_t newAmount);
    void ModifyInventory(const std::string& itemID, int64_t changeAmount);
    /// A count that is already above its limit comes down to it.
    void IncreaseInventoryToLimits(const ItemCounts& addedItems, const ItemCounts& additionLimits);
    void DecreaseInventory(const ItemCounts& removedItems);

    /// How often the amounts fit under the limits. An increase that fits only in part counts too.
    int64_t GetPossibleInventoryIncreasesCount(const ItemCounts& itemIncreasesAmount,
                                               const ItemCounts& increaseLimits) const;
    int64_t GetPossibleInventoryDecreasesCount(const ItemCounts& decreaseItemsCount) const;

    void AddInventoryUpdateListener(const std::string& itemID, InventoryUpdateDelegate updateEvent);
    void RemoveInventoryUpdateListener(const std::string& itemID, const InventoryUpdateDelegate& updateEvent);

    KeyedRecord Serialize() const override;
    /// Replaces the counts without telling the listeners.
    void Deserialize(const KeyedRecord& record) override;
    /// The counts alone, without the listeners.
    Inventory Clone() const;

private:
    float RoomUnder(int64_t limit, const std::string& itemID) const;
    void TrackChange(const std::string& itemID, int64_t oldCount) const;

    ItemCounts inventoryValues;
    KeyedEvents<int64_t, int64_t> updateEvents;
};
