/*
 * Works out how far the player has come through the ordered worlds and shows the popups for newly
 * opened ones. The order of orderedWorldListing carries the rule that a world opens once the one
 * before it is beaten. Sums over worlds use the same listing and leave event worlds out. The popup
 * routines build on these answers and show one popup at a time.
 */
#include "progression/data_manager.h"

#include "app/pn_constants.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/lock_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "framework/popups/popup_manager.h"
#include "map/worlds/world_unlocked_popup.h"

using namespace Corvane;

namespace {

using WorldList = DataManager::List<WorldData>;

/// -1 for an event world.
int PositionOf(const WorldList& worlds, const WorldData& world) {
    const auto found = std::ranges::find(worlds, world.ID(), &WorldData::ID);
    return found == worlds.end() ? -1 : int(found - worlds.begin());
}

/// Stops as soon as the sum is reached, which matters because a world's count can be negative.
bool AddsUpTo(int required, const WorldList& worlds, int (WorldData::*count)() const) {
    // Counts of 3 and -1 reach a required 3 at the first world, although the full sum is 2.
    int sum = 0;
    for (const auto& world : worlds) {
        sum += (*world.*count)();
        if (sum >= required) return true;
    }
    return false;
}

} // namespace

std::shared_ptr<WorldData> DataManager::GetUnlockingWorld(const WorldData& world) const {
    const int position = PositionOf(orderedWorldListing, world);
    return position > 0 ? orderedWorldListing[position - 1] : nullptr;
}

std::shared_ptr<WorldData> DataManager::GetUnlockingWorld(const std::string& worldID) const {
    const auto world = GetWorldDataByID(worldID);
    return world ? GetUnlockingWorld(*world) : nullptr;
}

// No unlocking world means open. That covers the first world, event worlds and also an id that no
// world has.
bool DataManager::IsWorldUnlocked(const std::string& worldID) const {
    const auto unlockingWorld = GetUnlockingWorld(worldID);
    return !unlockingWorld || unlockingWorld->IsWorldBeaten();
}

// Checking the last world is enough while worlds are beaten in order.
bool DataManager::HasLockedWorlds() const {
    return !orderedWorldListing.empty() && !IsWorldUnlocked(orderedWorldListing.back()->ID());
}

// Tries the later worlds first, then the earlier ones, nearest first: from position 2 of 5 the
// order is 3, 4, 1, 0. An event world has position -1, so the first loop covers the whole listing
// and the second does not run.
std::shared_ptr<WorldData> DataManager::GetNextNonFinishedWorld(const WorldData& finishedWorld) const {
    const auto isOpen = [this](const auto& world) { return IsWorldUnlocked(world->ID()) && !world->IsWorldFinished(); };
    const int position = PositionOf(orderedWorldListing, finishedWorld);
    for (int i = position + 1; i < std::ssize(orderedWorldListing); ++i) {
        if (isOpen(orderedWorldListing[i])) return orderedWorldListing[i];
    }
    for (int i = position - 1; i >= 0; --i) {
        if (isOpen(orderedWorldListing[i])) return orderedWorldListing[i];
    }
    return nullptr;
}

std::string DataManager::GetLatestReplayLevelEnabledWorld() const {
    std::string latest;
    // There is no early exit, so the last world in order whose first lock has its flag wins. The
    // result stays empty when there is none.
    for (const auto& world : orderedWorldListing) {
        const auto& gates = world->WorldLocks();
        if (!gates.empty() && HasPlayerFlag(Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, gates.front()->ID()))) {
            latest = world->ID();
        }
    }
    return latest;
}

int64_t DataManager::GetCurrentWorldKeyCount() const {
    return currentWorld ? currentWorld->GetCollectedKeyCount() : 0;
}

DataManager::Purchasability DataManager::HasRecommendedMarketUpgradesInCurrentWorld() const {
    auto result = Purchasability::None;
    if (!currentWorld) return result;
    // Both loops go through all items, since result combines the purchasability of each with |. An
    // item unseen in this world does not count.
    const auto consider = [&](const MarketEntity& item, const OrderedSet<std::string>& seen) {
        if (item.CanBePurchased() && seen.contains(item.MarketDisplayID()) && item.HasAvailableRecommendation()) {
            result = result | GetPurchasability({item.GetPurchaseCost()});
        }
    };
    for (const auto& appliance : currentWorld->GetMarketAppliances()) consider(*appliance, SeenAppliancesInWorld());
    for (const auto& ingredient : currentWorld->GetMarketIngredients()) consider(*ingredient, SeenIngredientsInWorld());
    return result;
}

int64_t DataManager::GetAvaliableKeyCount() const {
    int64_t keys = 0;
    for (const auto& world : orderedWorldListing) keys += world->GetRemainingKeyCount();
    return keys;
}

bool DataManager::HasAvaliableWorldGates(int requiredGateCount) const {
    return AddsUpTo(requiredGateCount, orderedWorldListing, &WorldData::LockedGateCount);
}

bool DataManager::HasAvaliableApplianceUpgrades(int requiredUpgradeCount) const {
    return AddsUpTo(requiredUpgradeCount, orderedWorldListing, &WorldData::GetAvaliableApplianceUgrades);
}

bool DataManager::HasAvaliableIngredientUpgrades(int requiredUpgradeCount) const {
    return AddsUpTo(requiredUpgradeCount, orderedWorldListing, &WorldData::GetAvaliableIngredientUpgrades);
}

Routine DataManager::ShowAllWorldUnlocks(Action worldUnlockEventsComplete) {
    // The first world is open from the start, so it has no unlock to announce.
    for (size_t i = 1; i < orderedWorldListing.size(); ++i) {
        const auto world = orderedWorldListing[i];
        if (IsWorldUnlocked(world->ID()) &&
            !HasPlayerFlag(Format(PNConstants::HAS_DONE_UNLOCK_FORMATTER, world->ID()))) {
            co_await ShowWorldUnlock(world);
        }
    }
    if (currentWorld && IsLastWorld(*currentWorld) && currentWorld->IsWorldBeaten() &&
        !HasPlayerFlag(Format(PNConstants::HAS_SHOWN_COMING_SOON_FORMATTER, currentWorld->ID()))) {
        co_await ShowWorldUnlock(nullptr);
    }
    // Runs even if no popup was shown.
    worldUnlockEventsComplete();
}

Routine DataManager::ShowWorldUnlock(std::shared_ptr<WorldData> worldToUnlock) {
    const auto popup =
        ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup<WorldUnlockedPopup>(WorldUnlockedPopup::POPUP_ID);
    if (!popup) co_return;
    AdvanceMetric(PNConstants::WORLD_UNLOCK_METRIC);

    const HandlerScope scope;
    bool closed = false;
    // Added before Initialize so that a close during that call is noticed too. The captured flag
    // lives in the suspended routine, so it outlasts the wait.
    popup->OnPopupClosed.Add(&scope, [&closed] { closed = true; });
    popup->Initialize(worldToUnlock);
    co_await WaitUntil([&] { return closed || !popup; });
}
