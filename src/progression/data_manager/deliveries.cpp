/*
 * Runs market purchases as deliveries that take time. The purchase ID of an item is the shared key
 * of its converter, its time stamp, its notification and its inventory count. The converter waits
 * from the time stamp on and then gives one more of the item, so a speed-up or an instant delivery
 * works by moving the stamp back. When the count changes in some other way, RetargetDelivery
 * adjusts the pending delivery or removes it.
 */
#include "progression/data_manager.h"

#include "app/pn_constants.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "content/world/world_data.h"
#include "engine/core/numbers.h"
#include "progression/clock/date_utils.h"
#include "progression/converters/converter.h"
#include "progression/loading/tuning.h"
#include "progression/player/player_data.h"
#include "progression/record_lists.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;

namespace {

constexpr auto MARKET_DELIVERY_TITLE_LOCKEY = "Notification_Name_MarketDelivery";
constexpr auto MARKET_DELIVERY_BODY_LOCKEY = "Notification_Description_MarketDelivery";

/// The appliances first.
DataManager::List<IMarketItem> MarketItemsOf(const WorldData& world) {
    DataManager::List<IMarketItem> items;
    for (const auto& appliance : world.GetMarketAppliances()) items.push_back(appliance);
    for (const auto& ingredient : world.GetMarketIngredients()) items.push_back(ingredient);
    return items;
}

// The first match in the order of the worlds wins. Null means that no given world sells the item.
std::shared_ptr<IMarketItem> FindMarketItem(const DataManager::List<WorldData>& worlds, const std::string& itemID) {
    for (const auto& world : worlds) {
        for (const auto& item : MarketItemsOf(*world)) {
            if (item->MarketPurchaseID() == itemID) return item;
        }
    }
    return nullptr;
}

/// 0 for what is no delivery.
int64_t RemainingWait(const Converter* delivery) {
    const auto timeInput = delivery ? delivery->GetInputConversion<TimeConversion>() : nullptr;
    return timeInput ? timeInput->GetRemainingDuration() : 0;
}

// One unit of hard currency for each started minute: 61 seconds cost 2, 60 cost 1 and no wait
// costs 0.
CurrencyAmount PriceOfWait(int64_t seconds) {
    return {PNConstants::HARD_CURRENCY_ID, CeilTo(float(seconds) / float(DateUtils::UNIX_MINUTE))};
}

} // namespace

std::shared_ptr<Converter> DataManager::GetConverterFromMarketItem(const IMarketItem& marketItem) const {
    return GetConverter(marketItem.MarketPurchaseID());
}

// Items without a delivery are left out, so positions in the result need not match those in the
// input.
DataManager::List<Converter> DataManager::GetConvertersFromMarketItems(const List<IMarketItem>& marketItems) const {
    List<Converter> converters;
    for (const auto& item : marketItems) {
        if (auto converter = GetConverterFromMarketItem(*item)) converters.push_back(std::move(converter));
    }
    return converters;
}

bool DataManager::HasActiveConverter(const IMarketItem& marketItem) const {
    return HasConverter(marketItem.MarketPurchaseID());
}

// Keeps the items whose delivery can be claimed now, still with the appliances first.
DataManager::List<IMarketItem> DataManager::GetReadyMarketItemConvertersFromWorld(const WorldData& world) const {
    List<IMarketItem> items = MarketItemsOf(world);
    std::erase_if(items, [this](const auto& item) {
        const auto delivery = GetConverterFromMarketItem(*item);
        return !delivery || !delivery->CanConvert();
    });
    return items;
}

// Without a current world the list is empty.
DataManager::List<IMarketItem> DataManager::GetReadyMarketItemConvertersFromCurrentWorld() const {
    return currentWorld ? GetReadyMarketItemConvertersFromWorld(*currentWorld) : List<IMarketItem>();
}

bool DataManager::HasAvailableMarketItemConversionInCurrentWorld() const {
    return !GetReadyMarketItemConvertersFromCurrentWorld().empty();
}

void DataManager::AddMarketItemConverter(const IMarketItem& marketItem) {
    const std::string& itemID = marketItem.MarketPurchaseID();
    const auto wait = std::make_shared<TimeConversion>(ItemCounts{{itemID, marketItem.GetDeliveryTime()}});
    // Gives 1 item up to a limit of one above the present count. A player who owns 2 gets a limit
    // of 3, and should the count reach 3 in another way, RetargetDelivery has to raise it.
    const auto nextLevel = std::make_shared<ItemConversion>(ItemCounts{{itemID, 1}},
                                                            ItemCounts{{itemID, GetInventoryItemCount(itemID) + 1}});
    const Converter::LevelList levels{
        std::make_shared<ConverterLevel>(ConversionList{wait}, ConversionList{nextLevel})};
    // The wait runs from this stamp, so it must be fresh before the notification below reads the
    // remaining time. A stamp left by an earlier delivery would make the new one look finished.
    SetTimeStampToNow(itemID);
    AddConverter(std::make_shared<Converter>(itemID, "", Converter::StoppingCondition::None, false, levels));
    // Comes after AddConverter because it looks the converter up by the item's ID.
    RegisterMarketItemNotification(marketItem);
}

// Also called after a speed-up, so that the reminder follows the shorter wait.
void DataManager::RegisterMarketItemNotification(const IMarketItem& marketItem) {
    const auto notifications = ServiceLocator::Get<NotificationManager>();
    if (!notifications->NotificationsEnabled()) return;
    const int64_t wait = RemainingWait(GetConverterFromMarketItem(marketItem).get());
    // A delivery that is here already needs no reminder, least of all one that shows while the game is played. One
    // that a speed-up has overtaken must not show either.
    if (wait <= 0) return notifications->CancelNotification(marketItem.MarketPurchaseID());
    notifications->SetNotification(TimedNotificationData(marketItem.MarketPurchaseID(), MARKET_DELIVERY_TITLE_LOCKEY,
                                                         "", MARKET_DELIVERY_BODY_LOCKEY, false, wait));
}

void DataManager::UnregisterMarketItemNotification(const IMarketItem& marketItem) {
    ServiceLocator::Get<NotificationManager>()->RemoveNotification(marketItem.MarketPurchaseID());
}

// The first range that holds the price decides, so the order of the entries matters where ranges
// overlap. A price outside all of them gets the default.
int64_t DataManager::GetMarketTimerSpeedUpTime(const IMarketItem& marketItem) const {
    const auto price = float(marketItem.GetPurchaseCost().Amount());
    for (const MarketTimerSpeedUp& speedUp : tuning->marketTimerSpeedUpTimes) {
        if (speedUp.costRange.IsInRange(price)) return speedUp.timeReduction;
    }
    return DefaultMarketTimerSpeedUpTime();
}

void DataManager::SpeedUpMarketItemTimer(const IMarketItem& marketItem) {
    // The delivery may have been claimed while the video ran.
    if (!HasActiveConverter(marketItem)) return;
    // An earlier start makes more time count as elapsed. With a wait of 600 seconds, 100 elapsed
    // and a reduction of 300, 200 remain. The notification must be registered after this, as it
    // reads the new remainder.
    DecreaseTimeStamp(marketItem.MarketPurchaseID(), GetMarketTimerSpeedUpTime(marketItem));
    RegisterMarketItemNotification(marketItem);
    Save();
}

// An item without a delivery costs 0.
CurrencyAmount DataManager::GetMarketTimerInstantBuyCost(const IMarketItem& marketItem) const {
    return PriceOfWait(RemainingWait(GetConverterFromMarketItem(marketItem).get()));
}

CurrencyAmount DataManager::GetMarketTimerInstantBuyCost(const Converter& converter) const {
    return PriceOfWait(RemainingWait(&converter));
}

// Pays to end the wait but does not claim the item: the delivery only becomes ready. Returns
// false, with nothing changed here, if there is no delivery or the purchase fails.
bool DataManager::InstantlyDeliveryMarketItem(const IMarketItem& marketItem) {
    const auto delivery = GetConverterFromMarketItem(marketItem);
    // The delivery is tested first, so nobody is charged for one that is not there and the price
    // is never asked of a null pointer.
    if (!delivery || !MakePurchase(Cost{GetMarketTimerInstantBuyCost(*delivery)})) return false;
    // Takes off exactly what is left at this moment, which brings the remaining wait to zero.
    DecreaseTimeStamp(delivery->ID(), RemainingWait(delivery.get()));
    ServiceLocator::Get<NotificationManager>()->CancelNotification(delivery->ID());
    return true;
}

/// A reward can give the very level that is on its way. The delivery then brings the next one, if there is one.
void DataManager::RetargetDelivery(const std::string& itemID) {
    const auto delivery = playerData->GetConverter(itemID);
    const auto output = delivery ? delivery->GetOutputConversion<ItemConversion>() : nullptr;
    // An output that can still produce has a limit above the current count and needs no change.
    if (!output || output->CanProduce()) return;
    const auto item = FindMarketItem(GetLoadedWorldData(true), itemID);
    // An ID that no loaded world sells is left as it is.
    if (!item) return;

    if (item->CanBePurchased()) {
        // With a limit of 3 and a count that a reward has raised to 3, the new limit is 4 and the
        // running wait goes on unchanged.
        output->SetLimit(itemID, GetInventoryItemCount(itemID) + 1);
        Save();
    } else {
        // Nothing further can be bought, so the reminder goes along with the delivery it
        // announces.
        ServiceLocator::Get<NotificationManager>()->CancelNotification(itemID);
        RemoveConverter(delivery);
    }
}

// Converters without an item output, and those that can still produce, come through unchanged.
void DataManager::RetargetDeliveries() {
    for (const std::string& itemID : KeysOf(playerData->Converters())) RetargetDelivery(itemID);
}
