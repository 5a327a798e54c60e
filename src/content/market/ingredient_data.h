/*
 * Declares the ingredient as a market entity with its own typed list of upgrade levels and a place
 * in the kitchen. The size of that list sets the maximum level, on which the inherited purchase,
 * price and delivery checks rest.
 */
#pragma once

#include "content/market/market_entity.h"

/// Anything that the chef can hold in a world: raw stock, a half-made step, a dish or its burnt remains.
class IngredientData : public MarketEntity {
public:
    enum class KitchenIngredientPosition { Unspecfied, Shelf, Fridge };

    // Ingredients stay out of the market unless their content sets "marketItem".
    IngredientData() : MarketEntity(false) {}

    KitchenIngredientPosition IngredientPlacementSlot() const { return ingredientPlacementSlot; }
    int PlacementSlotIndex() const { return placementSlotIndex; }

    // The reference points into this object, so it must not outlive it, and loading again changes
    // the list behind it.
    const std::vector<std::shared_ptr<IngredientLevelData>>& IngredientUpgradeData() const {
        return ingredientUpgradeData;
    }
    int UpgradeLevelCount() const override { return static_cast<int>(ingredientUpgradeData.size()); }
    std::shared_ptr<IngredientLevelData> GetIngredientLevelData(int64_t level) const;
    std::shared_ptr<IngredientLevelData> GetCurrentIngredientLevelData() const;
    /// Null at the last level.
    std::shared_ptr<IngredientLevelData> GetNextIngredientLevelData() const;

    std::string PurchaseDescription() const override;

    std::string ToString() const override;
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

private:
    // Shared pointers cannot be covariant return types, so this override passes the typed result
    // on as the base type that MarketEntity's pricing needs.
    std::shared_ptr<UpgradeLevelData> GetNextLevelData() const override { return GetNextIngredientLevelData(); }
    void ReadFlatKeys(const KeyedRecord& record);

    std::vector<std::shared_ptr<IngredientLevelData>> ingredientUpgradeData;
    int placementSlotIndex = 0;
    KitchenIngredientPosition ingredientPlacementSlot = KitchenIngredientPosition::Shelf;
};
