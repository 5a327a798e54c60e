/*
 * Holds what one upgrade level costs and what it gives, and converts it to and from records. The
 * base class handles the two costs, and the appliance and ingredient versions add their own fields
 * to the same record, so each calls the base first. Sheet rows never reach these Deserialize
 * methods; their levels are built through the constructors.
 */
#include "content/market/upgrade_level_data.h"

#include "engine/core/format.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

UpgradeLevelData::UpgradeLevelData(CurrencyAmount upgradeCost, CurrencyAmount deliveryCost)
    : upgradeCost(std::move(upgradeCost)), deliveryCost(std::move(deliveryCost)) {}

KeyedRecord UpgradeLevelData::Serialize() const {
    // Derived classes extend this same flat record, so their keys must differ from "cost" and
    // "delivery".
    return {{"cost", upgradeCost.Serialize()}, {"delivery", deliveryCost.Serialize()}};
}

void UpgradeLevelData::Deserialize(const KeyedRecord& record) {
    upgradeCost = CreateSerializedObject<CurrencyAmount>(record, "cost");
    deliveryCost = CreateSerializedObject<CurrencyAmount>(record, "delivery");
}

// The parameters are taken by value and moved on, so a caller's temporaries are passed along
// without another copy.
ApplianceLevelData::ApplianceLevelData(CurrencyAmount upgradeCost, CurrencyAmount deliveryCost, std::string skinID,
                                       ResourceAddress spriteAddress, float levelTime)
    : UpgradeLevelData(std::move(upgradeCost), std::move(deliveryCost)),
      applianceSkinID(std::move(skinID)),
      applianceSpriteAddress(std::move(spriteAddress)),
      applianceLevelTime(levelTime) {}

KeyedRecord ApplianceLevelData::Serialize() const {
    KeyedRecord record = UpgradeLevelData::Serialize();
    record.Set("skin", applianceSkinID);
    record.Set("sprite", applianceSpriteAddress.Serialize());
    record.Set("levelTime", applianceLevelTime);
    return record;
}

void ApplianceLevelData::Deserialize(const KeyedRecord& record) {
    UpgradeLevelData::Deserialize(record);
    // The skin is asserted, while a missing "levelTime" below gives 0.
    applianceSkinID = AssertValueForKey<std::string>(record, "skin");
    applianceSpriteAddress = CreateSerializedObject<ResourceAddress>(record, "sprite");
    applianceLevelTime = GetValueForKey(record, "levelTime", 0.0f);
}

IngredientLevelData::IngredientLevelData(CurrencyAmount upgradeCost, CurrencyAmount deliveryCost,
                                         ResourceAddress spriteAddress, int64_t levelValue)
    : UpgradeLevelData(std::move(upgradeCost), std::move(deliveryCost)),
      ingredientSpriteAddress(std::move(spriteAddress)),
      ingredientLevelValue(static_cast<float>(levelValue)) {}

std::string IngredientLevelData::ToString() const {
    // Only the sprite address goes into the text; costs and value are left out.
    return Format("[IngredientLevelData] Sprite: {0}", ingredientSpriteAddress.ToString());
}

KeyedRecord IngredientLevelData::Serialize() const {
    KeyedRecord record = UpgradeLevelData::Serialize();
    record.Set("sprite", ingredientSpriteAddress.Serialize());
    record.Set("levelValue", ingredientLevelValue);
    return record;
}

void IngredientLevelData::Deserialize(const KeyedRecord& record) {
    UpgradeLevelData::Deserialize(record);
    ingredientSpriteAddress = CreateSerializedObject<ResourceAddress>(record, "sprite");
    ingredientLevelValue = static_cast<float>(GetValueForKey<int64_t>(record, "levelValue", 0));
}
