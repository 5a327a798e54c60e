/*
 * Manages item counts, the marks for new and seen items, infinite lives and the watch-and-earn
 * allowance. Adding and removing items both pass through ModifyInventoryItemCount to
 * SetInventoryItemCount, which adjusts a pending delivery and saves. An item is new from its first
 * gain until it is flagged as seen, and that is kept in two player flags. Infinite lives is a time
 * stamp that lies in the future, and the allowance refills when it is read, without a timer.
 */
#include "progression/data_manager.h"

#include "app/pn_constants.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "progression/clock/date_utils.h"
#include "progression/player/player_data.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;

namespace {

// For an item ID "oven" the two flags are "oven_New" and "oven_Seen".
constexpr auto NEW_ITEM_FLAG_FORMATTER = "{0}_New";
constexpr auto SEEN_ITEM_FLAG_FORMATTER = "{0}_Seen";

} // namespace

int64_t DataManager::GetInventoryItemCount(const std::string& itemID) const {
    return playerData->itemInventory.GetItemCount(itemID);
}

bool DataManager::HasSufficientItem(const std::string& itemID, int64_t comparingAmount) const {
    return GetInventoryItemCount(itemID) >= comparingAmount;
}

// Only a gain marks the item, and the mark is set before the count changes, so it is there when
// the new count is stored. The sum stops at the limits of the type instead of wrapping.
void DataManager::ModifyInventoryItemCount(const std::string& itemID, int64_t changeAmount) {
    const std::string newFlag = GetNewItemFlagFromID(itemID);
    if (changeAmount > 0 && !HasPlayerFlag(newFlag)) SetPlayerFlag(newFlag);
    SetInventoryItemCount(itemID, SaturatingAdd(GetInventoryItemCount(itemID), changeAmount));
}

// A negative amount is logged and ignored. Zero passes, and still stores the count again and
// saves.
void DataManager::AddInventoryItems(const std::string& itemID, int64_t addCount) {
    if (addCount < 0) {
        Log::Warning("Cannot add {1} {0}: an amount to add is never below zero.", itemID, addCount);
        return;
    }
    ModifyInventoryItemCount(itemID, addCount);
}

void DataManager::RemoveInventoryItem(const std::string& itemID, int64_t removeCount) {
    // Plain negation of the lowest int64_t would overflow.
    ModifyInventoryItemCount(itemID, SaturatingNegate(removeCount));
}

void DataManager::SetInventoryItemCount(const std::string& itemID, int64_t newItemAmount) {
    playerData->itemInventory.SetInventory(itemID, newItemAmount);
    // Must follow the new count, since the delivery's limit is worked out from it.
    RetargetDelivery(itemID);
    Save();
}

bool DataManager::TryUseItem(const std::string& itemID) {
    if (!CanUseItem(itemID)) return false;
    UseItem(itemID);
    return true;
}

void DataManager::AddInventoryUpdateListener(const std::string& itemID, CountListener listener) {
    playerData->itemInventory.AddInventoryUpdateListener(itemID, std::move(listener));
}

void DataManager::RemoveInventoryUpdateListener(const std::string& itemID, const CountListener& listener) {
    playerData->itemInventory.RemoveInventoryUpdateListener(itemID, listener);
}

std::string DataManager::GetNewItemFlagFromID(const std::string& itemID) {
    return Format(NEW_ITEM_FLAG_FORMATTER, itemID);
}

std::string DataManager::GetSeenItemFlagFromID(const std::string& itemID) {
    return Format(SEEN_ITEM_FLAG_FORMATTER, itemID);
}

// The new flag is not cleared when the item is seen, so it takes both flags to tell. An item once
// seen does not turn new again.
bool DataManager::CheckIfNewItem(const std::string& itemID) const {
    return HasPlayerFlag(GetNewItemFlagFromID(itemID)) && !HasPlayerFlag(GetSeenItemFlagFromID(itemID));
}

void DataManager::FlagSeenItem(const std::string& itemID) {
    CheckIfNewItemAndFlagSeenItem(itemID);
}

// True only on the call that marks the item as seen, so a hint tied to it shows once.
bool DataManager::CheckIfNewItemAndFlagSeenItem(const std::string& itemID) {
    if (!CheckIfNewItem(itemID)) return false;
    SetPlayerFlag(GetSeenItemFlagFromID(itemID));
    return true;
}

std::vector<std::string> DataManager::GetNewItemIDs() const {
    std::vector<std::string> itemIDs = playerData->itemInventory.GetInventoryList();
    std::erase_if(itemIDs, [this](const std::string& itemID) { return !CheckIfNewItem(itemID); });
    return itemIDs;
}

// Items that already carry the seen flag stay seen.
void DataManager::FlagOwnedItemsAsNew() {
    for (const std::string& itemID : playerData->itemInventory.GetInventoryList()) {
        if (CanUseItem(itemID)) SetPlayerFlag(GetNewItemFlagFromID(itemID));
    }
}

void DataManager::DetermineSeenItems(const List<NodeData>& reachableNodes) {
    playerData->DetermineSeenItems(reachableNodes);
}

const OrderedSet<std::string>& DataManager::SeenAppliancesInWorld() const {
    return playerData->seenAppliancesInWorld;
}

const OrderedSet<std::string>& DataManager::SeenIngredientsInWorld() const {
    return playerData->seenIngredientsInWorld;
}

bool DataManager::HasInfiniteLives() const {
    return IsBeforeTimestamp(PNConstants::INFINITE_LIVES_TIMESTAMP);
}

bool DataManager::CanStartALevel() const {
    return HasInfiniteLives() || CanUseItem(PNConstants::PLAYER_LIVES_KEY);
}

// Extends a running period or starts one from now. With a stamp of 400 at time 1000, adding 300
// gives 1300. Adding 300 more at 1100 gives 1600.
void DataManager::AddInfiniteLiveTime(int64_t seconds) {
    // An expired stamp would otherwise swallow part or all of the added time.
    if (!HasInfiniteLives()) SetTimeStampToNow(PNConstants::INFINITE_LIVES_TIMESTAMP);
    IncreaseTimeStamp(PNConstants::INFINITE_LIVES_TIMESTAMP, seconds);
    Save();
}

// Compares with the state of the last call and raises the event only on a change. The end of a
// period is noticed only when this is called again.
void DataManager::AnnounceInfiniteLivesChange() {
    const bool infinite = HasInfiniteLives();
    if (std::exchange(previousInfiniteLives, infinite) != infinite) OnInfiniteLivesModeChanged(infinite);
}

int64_t DataManager::GetWatchAndEarnRefreshTime() const {
    return playerData->watchAndEarnRefreshTime;
}

// Once the refresh time has passed, the stored count is out of date and the maximum applies.
// Nothing is written until UseWatchAndEarn runs.
int DataManager::GetAvaliableWatchAndEarns() const {
    return GetWatchAndEarnRefreshTime() < DateUtils::UnixTime() ? MaxWatchAndEarn()
                                                                : playerData->remainingWatchAndEarns;
}

bool DataManager::IsWatchAndEarnAvaliable() const {
    return GetAvaliableWatchAndEarns() > 0 &&
           ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(PNConstants::WATCH_AND_EARN_PLACEMENT_ID);
}

void DataManager::UseWatchAndEarn() {
    // Must come before the refresh time moves, or the getter would return the outdated count. With
    // a maximum of 5 and an old count of 0, a passed refresh time leaves 4 here.
    playerData->remainingWatchAndEarns = GetAvaliableWatchAndEarns() - 1;
    const int64_t now = DateUtils::UnixTime();
    // The first use after a refresh starts the next period, and later uses within it do not extend
    // it.
    if (GetWatchAndEarnRefreshTime() < now)
        playerData->watchAndEarnRefreshTime = SaturatingAdd(now, WatchAndEarnRefreshTime());
    Save();
}
