/*
 * Holds what the premium store sells, decides whether a product can be bought now and sorts
 * products for display. The base class reads the shared keys, and the two subclasses add a price
 * in game currency or the id of a store product. Limits on purchases and the sorting of payouts
 * into currencies and items both rely on DataManager, while time limits come from the optional
 * featured data. That data is set up with its product during loading, so a product has to be
 * deserialized before its availability or order means anything.
 */
#include "content/store/premium_product_data.h"

#include "content/core/compare.h"
#include "content/store/featured_product_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/serialization_utils.h"
#include "platform/store_service.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

// Payouts carry no kind of their own, so DataManager is asked about each id. A payout that it
// knows neither as a currency nor as an item appears in neither this list nor that of
// GetItemPayouts.
std::vector<std::shared_ptr<PayoutData>> AbstractPremiumProductData::GetCurrencyPayouts() const {
    return EntitiesOf(
        payouts, [](const PayoutData& payout) { return ServiceLocator::Get<DataManager>()->IsCurrency(payout.ID()); });
}

std::vector<std::shared_ptr<PayoutData>> AbstractPremiumProductData::GetItemPayouts() const {
    return EntitiesOf(payouts,
                      [](const PayoutData& payout) { return ServiceLocator::Get<DataManager>()->IsItem(payout.ID()); });
}

std::shared_ptr<PayoutData> AbstractPremiumProductData::GetPayout(const std::string& payoutID) const {
    auto payout = ValueOr(payouts, payoutID);
    if (!payout) Log::Error("Cannot find a payout with the ID: {0}", payoutID);
    return payout;
}

bool AbstractPremiumProductData::IsAvailable() const {
    // Purchases are counted as inventory items under the product's own id. With a limit of 1, a
    // count of 0 passes and a count of 1 is sold out; a limit of 0 blocks the product from the
    // start, and a negative one skips the check.
    if (HasMaxPurchases() && ServiceLocator::Get<DataManager>()->GetInventoryItemCount(id) >= maxPurchases)
        return false;
    return !featuredProductData || featuredProductData->IsAvailable();
}

int AbstractPremiumProductData::CompareTo(const AbstractPremiumProductData* other) const {
    if (!other) return 1;
    // A result of zero means a tie and falls through to the next criterion; anything else decides
    // at once.
    if (int order = CompareValues(IsFeaturedProduct(), other->IsFeaturedProduct())) return order;
    // Both sides have the same featured state here, so if this product has featured data the other
    // has it too, and both pointers can be dereferenced.
    if (IsFeaturedProduct()) {
        const auto& mine = *featuredProductData;
        const auto& theirs = *other->featuredProductData;
        // Swapped operands make the order fall: an Order of 3 comes before an Order of 1. The
        // remaining time below is compared the usual way round, so what ends sooner comes first.
        if (int order = CompareValues(theirs.Order(), mine.Order())) return order;
        if (int order = CompareValues(mine.RemainingTimeAvailable(), theirs.RemainingTimeAvailable())) return order;
    }
    return EntityData::CompareTo(*other);
}

KeyedRecord AbstractPremiumProductData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    record.Set("type", type);
    record.Set("group", group);
    record.Set("products", SerializeEntityDataMap(payouts));
    record.Set("maxPurchases", maxPurchases);
    SerializeIfPresent(record, "featureProductData", featuredProductData);
    record.Set("icon", icon);
    record.Set("infiniteLives", infiniteLives);
    record.Set("discount", discount);
    record.Set("valueMultiplier", valueMultiplier);
    SerializeIfPresent(record, "shopDisplay", shopDisplayResourceAddress);
    return record;
}

void AbstractPremiumProductData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    type = AssertValueForKey<ProductType>(record, "type");
    group = AssertValueForKey<ProductGroup>(record, "group");
    payouts = DeserializeEntityDataMap<PayoutData>(record, "products");
    // The default of -1 means no limit, since HasMaxPurchases asks for zero or more.
    maxPurchases = GetValueForKey<int64_t>(record, "maxPurchases", -1);
    if (record.Contains("featureProductData")) {
        featuredProductData = AbstractFeaturedProductData::DeserializeReward(record.RecordAt("featureProductData"));
        // Setup receives the product while it is half read: the id, type, group, payouts and
        // purchase limit are in place, but the icon and the keys after it are not. Anything Setup
        // needs from the product must be read above this line. If no featured data came back, the
        // product counts as a plain one.
        if (featuredProductData) featuredProductData->Setup(*this);
    }
    icon = GetValueForKey<std::string>(record, "icon", "");
    infiniteLives = GetValueForKey<int64_t>(record, "infiniteLives", 0);
    discount = GetValueForKey(record, "discount", 0.0f);
    valueMultiplier = GetValueForKey<int64_t>(record, "valueMultiplier", 0);
    shopDisplayResourceAddress = CreateSerializedObjectIfPresent<ResourceAddress>(record, "shopDisplay");
}

KeyedRecord GameCurrencyProductData::Serialize() const {
    KeyedRecord record = AbstractPremiumProductData::Serialize();
    record.Set("cost", cost.Serialize());
    return record;
}

// A cost of zero is accepted; only a negative one throws.
void GameCurrencyProductData::Deserialize(const KeyedRecord& record) {
    AbstractPremiumProductData::Deserialize(record);
    cost = CreateSerializedObject<CurrencyAmount>(record, "cost");
    // The purchase would be free, with a price of less than nothing on its button.
    if (cost.Amount() < 0) throw JsonError(Format("it costs {0} {1}, below zero", cost.Amount(), cost.CurrencyID()));
}

const std::string& RealMoneyProductData::FormattedPrice() const {
    // The store is asked again on each call until it gives a price that isn't empty. From then on
    // this object keeps that text and doesn't ask again.
    if (formattedPrice.empty()) formattedPrice = Platform::Get().store->LocalizedPrice(productID);
    return formattedPrice;
}

KeyedRecord RealMoneyProductData::Serialize() const {
    KeyedRecord record = AbstractPremiumProductData::Serialize();
    record.Set("productId", productID);
    return record;
}

void RealMoneyProductData::Deserialize(const KeyedRecord& record) {
    AbstractPremiumProductData::Deserialize(record);
    productID = AssertValueForKey<std::string>(record, "productId");
}
