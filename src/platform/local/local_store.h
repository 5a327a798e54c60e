#pragma once

#include "engine/core/ordered.h"
#include "platform/store_service.h"

/// A store that charges nothing: a purchase is a confirmation that says so.
class LocalStore final : public IStoreService, public Tracked {
public:
    void AddProduct(const std::string& productID, double usdPrice) override;
    std::string LocalizedPrice(const std::string& productID) const override { return ValueOr(prices, productID); }
    void Purchase(const std::string& productID, const std::string& title, Callback<bool> onResult) override;

private:
    OrderedMap<std::string, std::string> prices;
    bool asking = false;
};
