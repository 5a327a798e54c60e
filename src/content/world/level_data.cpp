/*
 * Loads and saves one level's setup: seats, timing, customer orders, rules, rewards and boosters.
 * Deserialize reads the plain values through ReadFlatKeys, then the lists and nested objects. From
 * the wildcard list and the order queue it derives a combined listing, which is not saved but
 * rebuilt on each load.
 */
#include "content/world/level_data.h"

#include "app/pn_constants.h"
#include "content/rules/level_rule.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane::SerializationUtils;

KeyedRecord LevelData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("openSeats", openSeats);
    record.Set("thinkDelay", thinkDelay);
    // The record's names differ from the fields in places, as here; they must agree with those
    // that ReadFlatKeys and Deserialize look up.
    record.Set("spawnTime", customerFillTime);
    record.Set("wildcardOrders", wildcardOrderListing);
    record.Set("orderQueue", orderQueue);
    record.Set("randomStart", randomStart);
    record.Set("randomSelect", randomSelect);
    record.Set("randomSkins", randomSkins);
    record.Set("patienceScalar", levelPatienceScalar);
    record.Set("firstTimeRewards", SerializeObjectList(firstCompleteRewards));
    record.Set("levelAdBonus", successAdBonus.Serialize());
    record.Set("rules", AbstractLevelRule::SerializeLevelRule(rules));
    record.Set("featuredMeal", featuredMealID);
    record.Set("newFeature", isFeaturedMealNew);
    record.Set("validBoosters", validBoosterIDs);
    record.Set("recommendedBooster", recommendedBooster);
    return record;
}

void LevelData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadFlatKeys(record);
    wildcardOrderListing = DeserializeList<std::string>(record, "wildcardOrders");
    orderQueue = DeserializeList<std::string>(record, "orderQueue");
    // Has to follow the reading of both lists above, or the listing would be built from their old
    // contents.
    BuildOrderListing();
    rules = AbstractLevelRule::DeserializeLevelRules(DeserializeList<KeyedRecord>(record, "rules"));
    // Rewards and the ad bonus are touched only if their key is present; otherwise the object
    // keeps what it held before.
    if (record.Contains("firstTimeRewards")) {
        firstCompleteRewards = ItemReward::DeserializeRewardList(record, "firstTimeRewards");
    }
    if (record.Contains("levelAdBonus")) successAdBonus.Deserialize(RequireRecord(record, "levelAdBonus"));
    validBoosterIDs = DeserializeList<std::string>(record, "validBoosters");
}

// Takes the keys that hold a single value. Each has a default, so a level record needs to name
// only what differs, such as more than one open seat.
void LevelData::ReadFlatKeys(const KeyedRecord& record) {
    openSeats = GetValueForKey(record, "openSeats", 1);
    thinkDelay = GetValueForKey(record, "thinkDelay", 0.0f);
    customerFillTime = GetValueForKey(record, "spawnTime", 1.0f);
    randomStart = GetValueForKey(record, "randomStart", false);
    randomSelect = GetValueForKey(record, "randomSelect", false);
    randomSkins = GetValueForKey(record, "randomSkins", false);
    levelPatienceScalar = GetValueForKey(record, "patienceScalar", 1.0f);
    featuredMealID = GetValueForKey<std::string>(record, "featuredMeal", "");
    isFeaturedMealNew = GetValueForKey(record, "newFeature", false);
    recommendedBooster = GetValueForKey<std::string>(record, "recommendedBooster", "");
}

// Merges both lists, then removes the repeat and wildcard symbols, which are not entries in their
// own right. The removal comes last so that it catches symbols from either list. The source lists
// keep theirs, so Serialize writes them back unchanged.
void LevelData::BuildOrderListing() {
    orderListing = {wildcardOrderListing.begin(), wildcardOrderListing.end()};
    orderListing.insert(orderQueue.begin(), orderQueue.end());
    orderListing.erase(PNConstants::CUSTOMER_REPEAT_SYMBOL);
    orderListing.erase(PNConstants::CUSTOMER_WILDCARD_SYMBOL);
}
