/*
 * Reads and writes what a purchase grants: an id with an amount, and for the weighted kind also a
 * weight for random draws. Loading rejects a negative amount by throwing, while zero passes.
 */
#include "content/store/payout_data.h"

#include "engine/core/format.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

KeyedRecord PayoutData::Serialize() const {
    return {{"id", id}, {"amount", amount}};
}

void PayoutData::Deserialize(const KeyedRecord& record) {
    id = AssertValueForKey<std::string>(record, "id");
    amount = AssertValueForKey<int64_t>(record, "amount");
    // Buying would take it away, and could leave the player owing currency.
    if (amount < 0) throw JsonError(Format("it pays out {0} {1}, below zero", amount, id));
}

KeyedRecord WeightedPayoutData::Serialize() const {
    KeyedRecord record = PayoutData::Serialize();
    record.Set("weight", weight);
    return record;
}

// The base part is read first, so a negative amount throws before the weight is touched.
void WeightedPayoutData::Deserialize(const KeyedRecord& record) {
    PayoutData::Deserialize(record);
    weight = AssertValueForKey<int64_t>(record, "weight");
}
