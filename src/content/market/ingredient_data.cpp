/*
 * Loads, saves and describes ingredients, and picks their level records by the player's item
 * count. An ingredient need not have any levels, so the sheet reader accepts rows that lack level
 * columns, and an ingredient left without levels counts as being at its maximum and cannot be
 * bought. Saved records hold the levels as a nested list, while sheet rows spread them over
 * numbered columns.
 */
#include "content/market/ingredient_data.h"

#include "engine/core/format.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto INGREDIENT_UPGRADE_FORMATTER_LOCKEY = "PlayerMessage_47";
constexpr auto INGREDIENT_UNLOCK_FORMATTER_LOCKEY = "PlayerMessage_57";
constexpr int EXPECTED_INGREDIENT_LEVEL = 3;

} // namespace

std::shared_ptr<IngredientLevelData> IngredientData::GetIngredientLevelData(int64_t level) const {
    return LevelAt(ingredientUpgradeData, level);
}

std::shared_ptr<IngredientLevelData> IngredientData::GetCurrentIngredientLevelData() const {
    return GetIngredientLevelData(UpgradeLevel());
}

std::shared_ptr<IngredientLevelData> IngredientData::GetNextIngredientLevelData() const {
    // With no levels at all, a count of 0 already reaches the maximum of 0, so the result is null
    // here too.
    return HasReachedMaxLevel() ? nullptr : GetIngredientLevelData(UpgradeLevel() + 1);
}

std::string IngredientData::PurchaseDescription() const {
    return DescribePurchase(INGREDIENT_UNLOCK_FORMATTER_LOCKEY, INGREDIENT_UPGRADE_FORMATTER_LOCKEY,
                            ServiceLocator::Get<DataManager>()->IngredientUpgradeBonus());
}

std::string IngredientData::ToString() const {
    // EntityData's text comes first, then one line for each level.
    std::string text = EntityData::ToString() + ", Upgradable Levels:\n";
    for (const auto& level : ingredientUpgradeData) text += level->ToString() + "\n";
    return text;
}

KeyedRecord IngredientData::Serialize() const {
    KeyedRecord record = RecommendableEntity::Serialize();
    record.Set("upgradeLevels", SerializeObjectList(ingredientUpgradeData));
    record.Set("marketItem", isMarketItem);
    record.Set("levelSlot", placementSlotIndex);
    record.Set("levelSlotType", ingredientPlacementSlot);
    record.Set("marketSlot", marketSlot);
    return record;
}

void IngredientData::Deserialize(const KeyedRecord& record) {
    RecommendableEntity::Deserialize(record);
    ReadFlatKeys(record);
    ingredientUpgradeData = DeserializeObjectList<IngredientLevelData>(record, "upgradeLevels");
}

void IngredientData::DeserializeFromSheet(const KeyedRecord& row) {
    RecommendableEntity::DeserializeFromSheet(row);
    ReadFlatKeys(row);
    // The bundle may be absent, unlike an appliance's, because a row without level sprites never
    // uses it.
    auto bundle = GetValueForKey<std::string>(row, ResourceAddress::ASSET_BUNDLE_KEY, "");
    for (int level = 1; level <= EXPECTED_INGREDIENT_LEVEL; ++level) {
        const JsonValue* sprite = row.Find(Format("lvl{0}Address", level));
        // The sprite column decides whether a level exists. Skipped levels leave no gap: if only
        // "lvl1Address" and "lvl3Address" are present, the list has two records and the sheet's
        // level 3 becomes upgrade level 2.
        if (!sprite) continue;
        ingredientUpgradeData.push_back(
            std::make_shared<IngredientLevelData>(ReadSheetUpgradeCost(row, level), ReadSheetDeliveryCost(row, level),
                                                  ResourceAddress(bundle, sprite->As<std::string>()),
                                                  AssertValueForKey<int64_t>(row, Format("lvl{0}Value", level))));
    }
}

void IngredientData::ReadFlatKeys(const KeyedRecord& record) {
    // Both placement keys are optional. A missing "levelSlotType" gives Unspecfied, not the Shelf
    // that a newly built object starts with.
    placementSlotIndex = GetValueForKey(record, "levelSlot", 0);
    ingredientPlacementSlot = GetValueForKey(record, "levelSlotType", KitchenIngredientPosition::Unspecfied);
    ReadMarketKeys(record);
}
