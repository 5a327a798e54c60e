/*
 * Reads the catalogue entry of a store product: its id, type, reference price, differing ids per
 * app store and payouts. Data flows one way, from record to object, and ToString gives a readable
 * dump of the result.
 */
#include "content/store/product_data.h"

#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"

namespace Corvane::inline IAP {

using namespace SerializationUtils;

PayoutDefinition IAPUtils::DeserializePayoutDefinition(const KeyedRecord& record) {
    // A payout without a quantity counts as one, not as the zero that a bare PayoutDefinition
    // starts with.
    return {.type = AssertValueForKey<PayoutType>(record, "type"),
            .subtype = AssertValueForKey<std::string>(record, "subtype"),
            .quantity = GetValueForKey(record, "quantity", DEFAULT_QUANTITY)};
}

std::string ProductData::ToString() const {
    std::string text = Format("ID: {0}\nType: {1}\nPayouts: \n", productID, EnumName(productType));
    for (const PayoutDefinition& payout : payouts) {
        text += Format("\tType: {0}, Subtype: {1}, Quantity: {2}\n", EnumName(payout.type), payout.subtype,
                       payout.quantity);
    }
    text += "Override IDs: \n";
    for (const auto& [store, storeID] : storeIDs) text += Format("\t {0} ID: {1}\n", EnumName(store), storeID);
    return text;
}

KeyedRecord ProductData::Serialize() const {
    throw std::logic_error("Should never directly serialize a product data object");
}

void ProductData::Deserialize(const KeyedRecord& record) {
    productID = AssertValueForKey<std::string>(record, "id");
    productType = AssertValueForKey<ProductType>(record, "type");
    usdPrice = AssertValueForKey<double>(record, "usdPrice");
    for (const auto& [storeKey, storeID] : record.RecordAt("idOverrides")) {
        // The key must match the enumerator's spelling and case: "googlePlay" is found,
        // "GooglePlay" is not. An unknown store is logged and skipped, and the rest of the product
        // still loads.
        if (auto store = EnumFromName<AppStore>(storeKey, /*ignoreCase=*/false)) {
            storeIDs[*store] = storeID.As<std::string>();
        } else {
            Log::Error("Could not find matching app store for store ID: {0}", storeKey);
        }
    }
    // Payouts keep the order they have in the record.
    for (const JsonValue& payout : record.ListAt("payouts")) {
        payouts.push_back(IAPUtils::DeserializePayoutDefinition(payout.AsRecord()));
    }
}

} // namespace Corvane::inline IAP
