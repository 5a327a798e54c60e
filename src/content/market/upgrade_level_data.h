#pragma once

#include "app/streaming/resource_address.h"
#include "content/core/currency_amount.h"

/// What it takes to reach one level of a market item.
class UpgradeLevelData : public Corvane::ISerializable {
public:
    static constexpr int64_t MINIMUM_UPGRADE_LEVEL = 0;

    /// Before the market's price factor.
    const CurrencyAmount& UpgradeCost() const { return upgradeCost; }
    /// Its amount is the delivery time in minutes.
    const CurrencyAmount& DeliveryCost() const { return deliveryCost; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

protected:
    UpgradeLevelData() = default;
    UpgradeLevelData(CurrencyAmount upgradeCost, CurrencyAmount deliveryCost);

private:
    CurrencyAmount upgradeCost;
    CurrencyAmount deliveryCost;
};

/// The look and the speed of an appliance at one level.
class ApplianceLevelData : public UpgradeLevelData {
public:
    ApplianceLevelData() = default;
    ApplianceLevelData(CurrencyAmount upgradeCost, CurrencyAmount deliveryCost, std::string skinID,
                       ResourceAddress spriteAddress, float levelTime);

    const std::string& ApplianceSkinID() const { return applianceSkinID; }
    const ResourceAddress& ApplianceSpriteAddress() const { return applianceSpriteAddress; }
    /// A factor on the cook time of a recipe appliance; the seconds that a ready-made appliance takes.
    float ApplianceLevelTime() const { return applianceLevelTime; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string applianceSkinID;
    ResourceAddress applianceSpriteAddress;
    float applianceLevelTime = 0;
};

/// The look and the worth of an ingredient at one level.
class IngredientLevelData : public UpgradeLevelData {
public:
    IngredientLevelData() = default;
    IngredientLevelData(CurrencyAmount upgradeCost, CurrencyAmount deliveryCost, ResourceAddress spriteAddress,
                        int64_t levelValue);

    const ResourceAddress& IngredientSpriteAddress() const { return ingredientSpriteAddress; }
    /// Always a whole number.
    float IngredientLevelValue() const { return ingredientLevelValue; }

    std::string ToString() const;
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    ResourceAddress ingredientSpriteAddress;
    float ingredientLevelValue = 0;
};
