#pragma once

#include <optional>

#include "app/streaming/resource_address.h"
#include "content/core/currency_amount.h"
#include "content/core/entity_data.h"
#include "content/core/entity_map.h"
#include "content/store/payout_data.h"

class AbstractFeaturedProductData;

/// Something that the premium store sells, and what a purchase of it grants.
class AbstractPremiumProductData : public EntityData {
public:
    enum class ProductType { GameCurrency, RealMoney };
    enum class ProductGroup { Bundle, PremiumCurrency, Item, InGame };

    ProductType Type() const { return type; }
    ProductGroup Group() const { return group; }
    const EntityMap<PayoutData>& Payouts() const { return payouts; }
    int64_t MaxPurchases() const { return maxPurchases; }
    bool HasMaxPurchases() const { return maxPurchases >= 0; }
    const std::shared_ptr<AbstractFeaturedProductData>& FeaturedProductData() const { return featuredProductData; }
    bool IsFeaturedProduct() const { return featuredProductData != nullptr; }
    /// A name in the sprite list "gemSprites".
    const std::string& Icon() const { return icon; }
    /// In seconds.
    int64_t InfiniteLives() const { return infiniteLives; }
    bool HasInfiniteLives() const { return infiniteLives > 0; }
    float Discount() const { return discount; }
    int64_t ValueMultiplier() const { return valueMultiplier; }
    const std::optional<ResourceAddress>& ShopDisplayResourceAddress() const { return shopDisplayResourceAddress; }

    std::vector<std::shared_ptr<PayoutData>> GetCurrencyPayouts() const;
    std::vector<std::shared_ptr<PayoutData>> GetItemPayouts() const;
    /// A payout that the product lacks is logged and gives null.
    std::shared_ptr<PayoutData> GetPayout(const std::string& payoutID) const;

    /// False once it is sold out to this player, or while it is featured and its time is not now.
    bool IsAvailable() const;
    /// Ascending: plain products by id, then featured ones by falling order and rising remaining time.
    /// Any product is greater than none.
    int CompareTo(const AbstractPremiumProductData* other) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    ProductType type = ProductType::GameCurrency;
    ProductGroup group = ProductGroup::Bundle;
    EntityMap<PayoutData> payouts;
    int64_t maxPurchases = -1;
    std::shared_ptr<AbstractFeaturedProductData> featuredProductData;
    std::string icon;
    int64_t infiniteLives = 0;
    float discount = 0;
    int64_t valueMultiplier = 0;
    std::optional<ResourceAddress> shopDisplayResourceAddress;
};

/// A product that is paid for with coins or gems.
class GameCurrencyProductData : public AbstractPremiumProductData {
public:
    const CurrencyAmount& Cost() const { return cost; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    CurrencyAmount cost;
};

/// A product that is bought through the platform's store.
class RealMoneyProductData : public AbstractPremiumProductData {
public:
    /// The id of its store product.
    const std::string& ProductID() const { return productID; }
    /// The price as the store writes it; empty until the store knows the product.
    const std::string& FormattedPrice() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string productID;
    mutable std::string formattedPrice;
};
