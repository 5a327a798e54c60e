#pragma once

#include <string>

#include "engine/core/callback.h"
#include "platform/platform.h"

/// The app store, for products that cost real money.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual void AddProduct(const std::string& productID, double usdPrice) = 0;
    /// Empty for a product that was not added.
    virtual std::string LocalizedPrice(const std::string& productID) const = 0;
    /// Asks the player, naming the product by `title`. The callback hears whether it was bought.
    virtual void Purchase(const std::string& productID, const std::string& title, Callback<bool> onResult) = 0;
};
