#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/serialization/serializable.h"

namespace Corvane::inline IAP {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PayoutType { Other, Currency, Item, Resource };
enum class AppStore { iOS, googlePlay, amazon };

/// What a store product pays out, as the platform's store describes it.
struct PayoutDefinition {
    PayoutType type = PayoutType::Other;
    std::string subtype;
    double quantity = 0;
};

namespace IAPUtils {

inline constexpr double DEFAULT_QUANTITY = 1.0;

PayoutDefinition DeserializePayoutDefinition(const KeyedRecord& record);

} // namespace IAPUtils

/// One product of the platforms' app stores: its reference price and its id in each of them.
class ProductData : public ISerializable {
public:
    const std::string& ProductID() const { return productID; }
    ProductType GetProductType() const { return productType; }
    double USDPrice() const { return usdPrice; }
    /// The stores in which the product has another id.
    const OrderedMap<AppStore, std::string>& StoreIDs() const { return storeIDs; }
    const std::vector<PayoutDefinition>& GetPayouts() const { return payouts; }

    std::string ToString() const;
    /// Always throws: the game only reads its store products.
    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string productID;
    ProductType productType = ProductType::Consumable;
    double usdPrice = 0;
    OrderedMap<AppStore, std::string> storeIDs;
    std::vector<PayoutDefinition> payouts;
};

} // namespace Corvane::inline IAP
