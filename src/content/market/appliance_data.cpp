/*
 * Loads, saves and describes kitchen appliances and finds the level record that fits the player.
 * Content arrives either as a nested record, through Deserialize, or as a flat sheet row, through
 * DeserializeFromSheet; both share ReadFlatKeys for the plain fields and differ in how they get
 * the level list and view. The current and next level are looked up from the player's item count
 * at each call, so a purchase needs no update here.
 */
#include "content/market/appliance_data.h"

#include "engine/core/format.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto APPLIANCE_UPGRADE_FORMATTER_LOCKEY = "PlayerMessage_48";
constexpr auto APPLIANCE_UNLOCK_FORMATTER_LOCKEY = "PlayerMessage_49";
// A sheet row must carry the address and time columns of levels 1 to 3, since the loop asserts
// both for each level.
constexpr int SHEET_APPLIANCE_UPGRADE_LEVELS = 3;
constexpr auto SKIN_LEVEL_FORMATTER = "Level{0}";
constexpr auto LEVEL_1_TIME = "lvl1Time";

} // namespace

// The kind only selects the class and is not stored: Type() keeps its default until ReadFlatKeys
// has read "applianceType". The caller still has to deserialize the object.
std::shared_ptr<ApplianceData> ApplianceData::CreateApplianceData(ApplianceType kind) {
    switch (kind) {
        case ApplianceType::RecipeAppliance: return std::make_shared<ApplianceData>();
        case ApplianceType::ReadyMadeAppliance: return std::make_shared<ReadyMadeApplianceData>();
    }
    return nullptr;
}

std::shared_ptr<ApplianceLevelData> ApplianceData::GetApplianceLevelData(int64_t level) const {
    return LevelAt(applianceUpgradeData, level);
}

std::shared_ptr<ApplianceLevelData> ApplianceData::GetCurrentApplianceLevelData() const {
    return GetApplianceLevelData(UpgradeLevel());
}

std::shared_ptr<ApplianceLevelData> ApplianceData::GetNextApplianceLevelData() const {
    // The check is needed because LevelAt clamps: with three levels and an item count of 3, asking
    // for level 4 would return the third record again instead of null.
    return HasReachedMaxLevel() ? nullptr : GetApplianceLevelData(UpgradeLevel() + 1);
}

std::string ApplianceData::PurchaseDescription() const {
    // The unlock key goes first and the upgrade key second; both are plain C strings, so the
    // compiler would not notice a swap.
    return DescribePurchase(APPLIANCE_UNLOCK_FORMATTER_LOCKEY, APPLIANCE_UPGRADE_FORMATTER_LOCKEY,
                            ServiceLocator::Get<DataManager>()->ApplianceUpgradeBonus());
}

KeyedRecord ApplianceData::Serialize() const {
    KeyedRecord record = RecommendableEntity::Serialize();
    record.Set("applianceType", type);
    record.Set("levelSlot", applianceSlot);
    record.Set("applianceBase", baseApplianceID);
    // The levels are nested records here, not the flat "lvl1..." columns of a sheet, so the result
    // is meant for Deserialize.
    record.Set("upgradeLevels", SerializeObjectList(applianceUpgradeData));
    record.Set("applianceView", applianceView.Serialize());
    record.Set("marketItem", isMarketItem);
    record.Set("marketSlot", marketSlot);
    record.Set("applianceValue", applianceValueAdd);
    return record;
}

void ApplianceData::Deserialize(const KeyedRecord& record) {
    RecommendableEntity::Deserialize(record);
    ReadFlatKeys(record);
    // This replaces the whole level list, whereas the sheet path appends to it.
    applianceUpgradeData = DeserializeObjectList<ApplianceLevelData>(record, "upgradeLevels");
    applianceView = CreateSerializedObject<ResourceAddress>(record, "applianceView");
}

void ApplianceData::DeserializeFromSheet(const KeyedRecord& row) {
    RecommendableEntity::DeserializeFromSheet(row);
    ReadFlatKeys(row);
    // The sheet names one bundle per row, and the three level sprites and the appliance view all
    // take their addresses from it.
    auto bundle = AssertValueForKey<std::string>(row, ResourceAddress::ASSET_BUNDLE_KEY);
    for (int level = 1; level <= SHEET_APPLIANCE_UPGRADE_LEVELS; ++level) {
        // Level 2, for example, gets the skin id "Level2", its sprite from "lvl2Address" and its
        // time from "lvl2Time". The order of the pushes matters, since LevelAt finds a level by
        // its position in the list.
        applianceUpgradeData.push_back(std::make_shared<ApplianceLevelData>(
            ReadSheetUpgradeCost(row, level), ReadSheetDeliveryCost(row, level), Format(SKIN_LEVEL_FORMATTER, level),
            ResourceAddress(bundle, AssertValueForKey<std::string>(row, Format("lvl{0}Address", level))),
            AssertValueForKey<float>(row, Format("lvl{0}Time", level))));
    }
    applianceView = {bundle, AssertValueForKey<std::string>(row, "applianceView")};
}

void ApplianceData::ReadFlatKeys(const KeyedRecord& record) {
    type = AssertValueForKey<ApplianceType>(record, "applianceType");
    applianceSlot = AssertValueForKey<int>(record, "levelSlot");
    baseApplianceID = AssertValueForKey<std::string>(record, "applianceBase");
    applianceValueAdd = AssertValueForKey<int64_t>(record, "applianceValue");
    // The market keys are optional, unlike the four asserted above; without "marketItem" an
    // appliance keeps the true set by its constructor.
    ReadMarketKeys(record);
}

KeyedRecord ReadyMadeApplianceData::Serialize() const {
    KeyedRecord record = ApplianceData::Serialize();
    record.Set("outputIngredient", outputIngredient);
    record.Set("cookTime", cookTime);
    return record;
}

void ReadyMadeApplianceData::Deserialize(const KeyedRecord& record) {
    ApplianceData::Deserialize(record);
    outputIngredient = AssertValueForKey<std::string>(record, "outputIngredient");
    cookTime = AssertValueForKey<float>(record, "cookTime");
}

void ReadyMadeApplianceData::DeserializeFromSheet(const KeyedRecord& row) {
    ApplianceData::DeserializeFromSheet(row);
    outputIngredient = AssertValueForKey<std::string>(row, "outputIngredient");
    // A sheet has no "cookTime" lookup here: the value comes from the same "lvl1Time" column that
    // already gave the first level its time. A saved record carries both separately.
    cookTime = AssertValueForKey<float>(row, LEVEL_1_TIME);
}
