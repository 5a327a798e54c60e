#pragma once

#include <cstdint>
#include <string>

#include "content/core/currency_amount.h"

/// An appliance or an ingredient as the market sees it. The player's level of it is their item count of its id.
/// Costs and times are those of the next level, and zero at the last.
class IMarketItem {
public:
    virtual ~IMarketItem() = default;

    /// The inventory item that a purchase raises.
    virtual const std::string& MarketPurchaseID() const = 0;
    virtual const std::string& MarketDisplayID() const = 0;
    virtual std::string MarketName() const = 0;
    virtual int MarketSlot() const = 0;
    virtual std::string PurchaseDescription() const = 0;
    virtual bool IsMarketItem() const = 0;
    /// The number of upgrades since it was bought; -1 while it is not owned.
    virtual int64_t PowerLevel() const = 0;

    virtual bool CanBePurchased() const = 0;
    virtual CurrencyAmount GetPurchaseCost() const = 0;
    virtual bool HasPurchaseCost() const = 0;
    /// What it costs to have the delivery at once; the amount is also the delivery's length in minutes.
    virtual CurrencyAmount GetDeliverCost() const = 0;
    /// In seconds.
    virtual int64_t GetDeliveryTime() const = 0;
    virtual bool HasDeliveryTime() const = 0;
};
