/*
 * Reads, writes and prints the terms of an order: its dishes, patience range and rewards.
 * OrderData and CustomerData share these AbstractOrderData helpers and add one field each, a
 * default customer id or a skin. The key for the dishes is a parameter because the two forms store
 * the list under different names. Sheet rows take another path, with patience in two columns and
 * the dishes in numbered ones.
 */
#include "content/customers/order_data.h"

#include "content/core/sheet_columns.h"
#include "engine/core/format.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto ORDER_FORMATTER = "order{0}";
constexpr auto SHEET_MIN_PATIENCE = "minPatience";
constexpr auto SHEET_MAX_PATIENCE = "maxPatience";

} // namespace

// Must stay in step with ReadTerms: both need the same dishesKey, or the dishes are not found on
// loading.
void AbstractOrderData::WriteTerms(KeyedRecord& record, std::string_view dishesKey) const {
    record.Set(dishesKey, orderIngredientIDs);
    record.Set("patience", maximumPatienceRange.Serialize());
    record.Set("baseReward", baseReward);
    record.Set("tipReward", tipReward);
}

void AbstractOrderData::ReadTerms(const KeyedRecord& record, std::string_view dishesKey) {
    orderIngredientIDs = DeserializeList<std::string>(record, dishesKey);
    maximumPatienceRange = CreateSerializedObject<Corvane::FloatRange>(record, "patience");
    ReadRewards(record);
}

void AbstractOrderData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    // The sheet holds the two ends in separate columns, so 20 and 30 become a range from 20 to 30
    // seconds.
    maximumPatienceRange = {AssertValueForKey<float>(row, SHEET_MIN_PATIENCE),
                            AssertValueForKey<float>(row, SHEET_MAX_PATIENCE)};
    ReadRewards(row);
    // The column names come from ORDER_FORMATTER, with a number in place of {0}. The limit of 2 is
    // passed for sheets alone, as ReadTerms gives none.
    orderIngredientIDs = ReadNumberedColumns(row, ORDER_FORMATTER, MAX_EXPECTED_ORDERS);
}

void AbstractOrderData::ReadRewards(const KeyedRecord& record) {
    // A missing reward reads as 0, in saved records and sheet rows alike, since both paths come
    // through here.
    baseReward = GetValueForKey<int64_t>(record, "baseReward", 0);
    tipReward = GetValueForKey<int64_t>(record, "tipReward", 0);
}

std::string AbstractOrderData::TermsToString() const {
    std::string text;
    for (const std::string& dish : orderIngredientIDs) text += dish + "\n";
    return text + Format("Patience: {0}\nBase Reward: {1:#.00}, Tip Reward: {2:#.00}\n",
                         maximumPatienceRange.ToString(), baseReward, tipReward);
}

std::string OrderData::ToString() const {
    return Format("{0}, Default Customer: {1}\nIngredients in Order:\n{2}", EntityData::ToString(), defaultCustomerID,
                  TermsToString());
}

KeyedRecord OrderData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    WriteTerms(record, "orderComponents");
    record.Set("defaultCustomer", defaultCustomerID);
    return record;
}

void OrderData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    ReadTerms(record, "orderComponents");
    defaultCustomerID = AssertValueForKey<std::string>(record, "defaultCustomer");
}

void OrderData::DeserializeFromSheet(const KeyedRecord& row) {
    // This base call fills the shared terms as well as the entity's keys, unlike Deserialize,
    // which has to call ReadTerms itself.
    AbstractOrderData::DeserializeFromSheet(row);
    defaultCustomerID = AssertValueForKey<std::string>(row, "defaultCustomer");
}

std::string CustomerData::ToString() const {
    return Format("{0}, Customer Skin: {1}\nOrders:\n{2}", EntityData::ToString(), customerSkin.ToString(),
                  TermsToString());
}

KeyedRecord CustomerData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("customerSkin", customerSkin.Serialize());
    WriteTerms(record, "orders");
    return record;
}

void CustomerData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    customerSkin = CreateSerializedObject<ResourceAddress>(record, "customerSkin");
    ReadTerms(record, "orders");
}

void CustomerData::DeserializeFromSheet(const KeyedRecord& row) {
    AbstractOrderData::DeserializeFromSheet(row);
    customerSkin.DeserializeFromSheet(row);
}
