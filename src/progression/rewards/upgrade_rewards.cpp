/*
 * Shows, grants and stores upgrade levels of appliances and ingredients. UpgradeReward does the
 * shared work and gets the record from its subclass through FindItem, while each subclass picks
 * the picture for the level that the grant leads to. The inventory count under the item's id
 * serves as its level, so granting means adding to that count. Records are looked up at each call
 * and not kept.
 */
#include "progression/rewards/upgrade_rewards.h"

#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// Appliances are found through the current world, so without one the result is null.
std::shared_ptr<ApplianceData> FindAppliance(const std::string& applianceID) {
    const auto world = ServiceLocator::Get<DataManager>()->CurrentWorld();
    return world ? world->GetApplianceByID(applianceID) : nullptr;
}

std::shared_ptr<IngredientData> FindIngredient(const std::string& ingredientID) {
    return ServiceLocator::Get<DataManager>()->GetIngredientByID(ingredientID);
}

} // namespace

std::shared_ptr<TooltipDescription> UpgradeReward::GetRewardTooltip() const {
    return TooltipFor(FindItem().get());
}

std::string UpgradeReward::GetBonusTitle() const {
    const auto item = FindItem();
    return item ? item->DisplayName() : "";
}

void UpgradeReward::ApplyReward(bool /*didDouble*/, Action onRewardApplied) const {
    // Works by id and without FindItem, so an upgrade is granted even while the item's record
    // cannot be found.
    ServiceLocator::Get<DataManager>()->AddInventoryItems(itemID, upgradeAmount);
    onRewardApplied();
}

KeyedRecord UpgradeReward::Serialize() const {
    return SerializeWith(itemID, upgradeAmount);
}

void UpgradeReward::Deserialize(const KeyedRecord& record) {
    ItemReward::Deserialize(record);
    itemID = record.Get<std::string>(REWARD_ID_KEY);
    // A saved record without an amount counts as one level.
    upgradeAmount = record.Get(REWARD_AMOUNT_KEY, DEFAULT_UPGRADE);
}

void UpgradeReward::DeserializeFromSheet(const KeyedRecord& row) {
    itemID = row.Get<std::string>(REWARD_ID_KEY);
    upgradeAmount = row.Get<int32_t>(REWARD_AMOUNT_KEY);
}

int64_t UpgradeReward::LevelAfterReward() const {
    // With 2 in the inventory and an upgradeAmount of 1 this gives 3. It holds only before the
    // grant: afterwards the count is already 3, and the result would be 4.
    return ServiceLocator::Get<DataManager>()->GetInventoryItemCount(itemID) + upgradeAmount;
}

void ApplianceReward::InitializeApplianceReward(std::string applianceID, int32_t amount) {
    itemID = std::move(applianceID);
    upgradeAmount = amount;
}

ResourceAddress ApplianceReward::GetDisplaySprite() const {
    const auto appliance = FindAppliance(itemID);
    const auto level = appliance ? appliance->GetApplianceLevelData(LevelAfterReward()) : nullptr;
    // The empty address covers both an appliance that is not found and a level without data.
    return level ? level->ApplianceSpriteAddress() : ResourceAddress();
}

std::shared_ptr<EntityData> ApplianceReward::FindItem() const {
    return FindAppliance(itemID);
}

ResourceAddress IngredientReward::GetDisplaySprite() const {
    const auto ingredient = FindIngredient(itemID);
    const auto level = ingredient ? ingredient->GetIngredientLevelData(LevelAfterReward()) : nullptr;
    return level ? level->IngredientSpriteAddress() : ResourceAddress();
}

std::shared_ptr<EntityData> IngredientReward::FindItem() const {
    return FindIngredient(itemID);
}
