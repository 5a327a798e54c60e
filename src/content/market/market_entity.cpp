/*
 * Works out what the next level of a market item costs and how long its delivery takes, and reads
 * the market fields from content. Prices start from the subclass's GetNextLevelData and are
 * adjusted by scalars from the DataManager, so they can change between calls.
 */
#include "content/market/market_entity.h"

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

CurrencyAmount MarketEntity::GetUpgradeCost() const {
    auto next = GetNextLevelData();
    // At the last level there is no next record, and a zero amount makes HasPurchaseCost false.
    if (!next) return {PNConstants::SOFT_CURRENCY_ID, 0};
    return next->UpgradeCost().ScaleCurrencyAmount(ServiceLocator::Get<DataManager>()->MarketPriceScalar());
}

CurrencyAmount MarketEntity::GetDeliverCost() const {
    auto next = GetNextLevelData();
    // The market price scalar is not applied to this cost.
    return next ? next->DeliveryCost() : CurrencyAmount(PNConstants::HARD_CURRENCY_ID, 0);
}

int64_t MarketEntity::GetDeliveryTime() const {
    // The unscaled cost counts as minutes: an amount of 5 gives 300 seconds, and a time scalar of
    // 0.5 makes that 150. At the last level the amount is 0, and so is the time.
    auto seconds = static_cast<float>(static_cast<double>(GetDeliverCost().Amount()) * 60);
    return RoundTo<int64_t>(seconds * ServiceLocator::Get<DataManager>()->MarketItemDeliveryTimeScalar());
}

std::string MarketEntity::DescribePurchase(const char* unlockKey, const char* upgradeKey, float upgradeBonus) const {
    if (!IsUnlocked()) return Format(Translate(unlockKey), DisplayName());
    return Format(Translate(upgradeKey), DisplayName(),
                  TranslateNumber(upgradeBonus, PNConstants::UPGRADE_BONUS_FORMATTER));
}

void MarketEntity::ReadMarketKeys(const KeyedRecord& record) {
    // The present value is the fallback, which preserves the default that the subclass passed to
    // the constructor.
    isMarketItem = GetValueForKey(record, "marketItem", isMarketItem);
    marketSlot = GetValueForKey(record, "marketSlot", -1);
}

CurrencyAmount MarketEntity::ReadSheetUpgradeCost(const KeyedRecord& row, int level) {
    return {PNConstants::SOFT_CURRENCY_ID, GetValueForKey<int64_t>(row, Format("lvl{0}SoftCost", level), 0)};
}

CurrencyAmount MarketEntity::ReadSheetDeliveryCost(const KeyedRecord& row, int level) {
    return {PNConstants::HARD_CURRENCY_ID, GetValueForKey<int64_t>(row, Format("lvl{0}DeliveryCost", level), 0)};
}
