/*
 * Stores which products a shop lists, which of them are singled out, and whether a featured item
 * is enabled, as one record on top of the shared entity keys.
 */
#include "content/store/shop_data.h"

#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord ShopData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("productIDs", productIDs);
    record.Set("minBuy", minBuy);
    record.Set("mostPopular", mostPopular);
    record.Set("bestDeal", bestDeal);
    record.Set("enableFeaturedItem", enableFeaturedItem);
    return record;
}

void ShopData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    productIDs = DeserializeList<std::string>(record, "productIDs");
    // A missing key sets the field to empty, so that shop has no such pick.
    minBuy = GetValueForKey<std::string>(record, "minBuy", "");
    mostPopular = GetValueForKey<std::string>(record, "mostPopular", "");
    bestDeal = GetValueForKey<std::string>(record, "bestDeal", "");
    enableFeaturedItem = GetValueForKey(record, "enableFeaturedItem", false);
}
