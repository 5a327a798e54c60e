/*
 * Sends changes of a count down one path: the modify, increase and decrease methods end in
 * SetInventory, which stores the count, tells the listeners of that id and then books the
 * difference as a metric. Sums saturate at the ends of int64_t instead of wrapping round. The two
 * methods for possible changes just read, and work out how many times a bundle fits. Deserialize
 * and Clone write the map directly, past listeners and metrics.
 */
#include "progression/player/inventory.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/saturating.h"
#include "progression/data_manager.h"
#include "progression/record_lists.h"

using namespace Corvane;

int64_t Inventory::GetItemCount(const std::string& itemID) const {
    return ValueOr(inventoryValues, itemID);
}

std::vector<std::string> Inventory::GetInventoryList() const {
    return KeysOf(inventoryValues);
}

void Inventory::SetInventory(const std::string& itemID, int64_t newAmount) {
    const int64_t oldCount = GetItemCount(itemID);
    inventoryValues[itemID] = newAmount;
    // Raised after the store, so that a listener that asks for the count gets the new one.
    updateEvents.Raise(itemID, newAmount, oldCount);
    TrackChange(itemID, oldCount);
}

void Inventory::ModifyInventory(const std::string& itemID, int64_t changeAmount) {
    SetInventory(itemID, SaturatingAdd(GetItemCount(itemID), changeAmount));
}

void Inventory::IncreaseInventoryToLimits(const ItemCounts& addedItems, const ItemCounts& additionLimits) {
    for (auto [itemID, change] : addedItems) {
        if (additionLimits.contains(itemID)) {
            // With 8 held and a limit of 10, adding 5 becomes adding 2. With 12 held the room is
            // -2, so the change turns negative and brings the count back to 10.
            change = TruncateTo<int64_t>(std::min(float(change), RoomUnder(additionLimits.at(itemID), itemID)));
        }
        ModifyInventory(itemID, change);
    }
}

void Inventory::DecreaseInventory(const ItemCounts& removedItems) {
    for (const auto& [itemID, amount] : removedItems) ModifyInventory(itemID, SaturatingNegate(amount));
}

int64_t Inventory::GetPossibleInventoryIncreasesCount(const ItemCounts& itemIncreasesAmount,
                                                      const ItemCounts& increaseLimits) const {
    int64_t possible = UNBOUNDED;
    for (const auto& [itemID, limit] : increaseLimits) {
        const int64_t amount = ValueOr(itemIncreasesAmount, itemID);
        // Rounds up to count a partial fit: room for 5 at 2 apiece gives 2.5, hence 3. Amounts of
        // 0 are passed over, which also avoids dividing by zero.
        if (amount > 0) possible = std::min<int64_t>(possible, CeilTo(RoomUnder(limit, itemID) / float(amount)));
    }
    return possible;
}

int64_t Inventory::GetPossibleInventoryDecreasesCount(const ItemCounts& decreaseItemsCount) const {
    int64_t possible = UNBOUNDED;
    for (const auto& [itemID, amount] : decreaseItemsCount) {
        // Whole division rounds down, so 7 held at 3 apiece allow 2 decreases.
        if (amount > 0) possible = std::min(possible, GetItemCount(itemID) / amount);
    }
    return possible;
}

void Inventory::AddInventoryUpdateListener(const std::string& itemID, InventoryUpdateDelegate updateEvent) {
    updateEvents.Add(itemID, std::move(updateEvent));
}

void Inventory::RemoveInventoryUpdateListener(const std::string& itemID, const InventoryUpdateDelegate& updateEvent) {
    updateEvents.Remove(itemID, updateEvent);
}

KeyedRecord Inventory::Serialize() const {
    return JsonValue(inventoryValues).AsRecord();
}

void Inventory::Deserialize(const KeyedRecord& record) {
    // Collected aside first, so that a count that fails to convert leaves the old ones untouched.
    ItemCounts counts;
    for (const auto& [itemID, count] : record) counts[itemID] = count.As<int64_t>();
    inventoryValues = std::move(counts);
}

Inventory Inventory::Clone() const {
    Inventory clone;
    clone.inventoryValues = inventoryValues;
    return clone;
}

float Inventory::RoomUnder(int64_t limit, const std::string& itemID) const {
    return float(SaturatingSubtract(limit, GetItemCount(itemID)));
}

void Inventory::TrackChange(const std::string& itemID, int64_t oldCount) const {
    // Read again, as a listener may have changed the count further.
    const int64_t newCount = GetItemCount(itemID);
    const char* metric =
        oldCount < newCount ? INVENTORY_INCREASED_METRIC_FORMATTER : INVENTORY_DECREASED_METRIC_FORMATTER;
    // Unsigned, as the distance may not fit int64_t: from -1 to INT64_MAX it is 2^63.
    const uint64_t change = uint64_t(std::max(oldCount, newCount)) - uint64_t(std::min(oldCount, newCount));
    ServiceLocator::Get<DataManager>()->AdvanceMetric(Format(metric, itemID), change);
}
