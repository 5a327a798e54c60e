/*
 * Joins the upgrade logic of RecommendableEntity to the market's interface. A subclass supplies
 * its level count and its next level record, and the costs, delivery time and purchase checks
 * follow from those two and the player's item count.
 */
#pragma once

#include "content/market/market_item.h"
#include "content/market/recommendable_entity.h"
#include "content/market/upgrade_level_data.h"

/// What appliances and ingredients share as market items: prices and delivery times, taken from the next level.
class MarketEntity : public RecommendableEntity, public IMarketItem {
public:
    const std::string& MarketPurchaseID() const override { return id; }
    // Appliances override this with their base id, so the displayed id can differ from the
    // purchased one.
    const std::string& MarketDisplayID() const override { return id; }
    std::string MarketName() const override { return DisplayName(); }
    int MarketSlot() const override { return marketSlot; }
    bool IsMarketItem() const override { return isMarketItem; }
    // Both base classes declare PowerLevel, so this override settles which one answers and keeps
    // calls on a MarketEntity unambiguous.
    int64_t PowerLevel() const override { return RecommendableEntity::PowerLevel(); }

    bool CanBePurchased() const override { return isMarketItem && !HasReachedMaxLevel(); }
    CurrencyAmount GetUpgradeCost() const;
    CurrencyAmount GetPurchaseCost() const override { return GetUpgradeCost(); }
    // This tests the scaled price, not the one in the content.
    bool HasPurchaseCost() const override { return GetUpgradeCost().Amount() > 0; }
    CurrencyAmount GetDeliverCost() const override;
    int64_t GetDeliveryTime() const override;
    bool HasDeliveryTime() const override { return GetDeliveryTime() > 0; }

protected:
    explicit MarketEntity(bool isMarketItem) : isMarketItem(isMarketItem) {}

    /// Levels 0 and 1 both give the first record, and any level beyond the list the last.
    template <class Level>
    static std::shared_ptr<Level> LevelAt(const std::vector<std::shared_ptr<Level>>& levels, int64_t level) {
        // Without this guard the clamp would get an upper bound of 0 below its lower bound of 1,
        // which is undefined behaviour.
        if (levels.empty()) return nullptr;
        // With three levels, level 0 gives index 0, level 2 gives index 1 and level 5 gives index
        // 2.
        return levels[std::clamp<int64_t>(level, 1, std::ssize(levels)) - 1];
    }

    virtual std::shared_ptr<UpgradeLevelData> GetNextLevelData() const = 0;
    std::string DescribePurchase(const char* unlockKey, const char* upgradeKey, float upgradeBonus) const;
    void ReadMarketKeys(const KeyedRecord& record);
    static CurrencyAmount ReadSheetUpgradeCost(const KeyedRecord& row, int level);
    static CurrencyAmount ReadSheetDeliveryCost(const KeyedRecord& row, int level);

    bool isMarketItem;
    int marketSlot = -1;
};
