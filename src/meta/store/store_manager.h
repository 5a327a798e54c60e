#pragma once

#include <memory>
#include <string>

#include "content/store/product_data.h"
#include "framework/core/service_locator.h"

class AbstractPremiumProductData;
class CurrencyAmount;
class GameCurrencyProductData;
class RealMoneyProductData;

/// The store service, through which every product is bought, granted and reported. It lives for the whole run, so a
/// real-money purchase is granted even if the screen that asked for it has gone.
class StoreManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"StoreManager"};
    static constexpr auto ANALYTICS_PURCHASE_AREA_ID = "StorePurchase";

    using ProductPtr = std::shared_ptr<AbstractPremiumProductData>;

    /// Tells the platform's store about the products of data/store_products.json.
    void Initialize();

    /// The callback hears whether it was bought: at once for coins and gems, and for real money once the player has
    /// answered the platform's store. Without a product it is not called.
    void PurchaseProduct(const ProductPtr& product, Callback<bool> callback);

    Event<const ProductPtr&> OnProductPurchased;

private:
    void BuyWithGameCurrency(const std::shared_ptr<GameCurrencyProductData>& product, const Callback<bool>& callback);
    void BuyWithRealMoney(const std::shared_ptr<RealMoneyProductData>& product, const Callback<bool>& callback);
    void GrantPaidProduct(const std::shared_ptr<RealMoneyProductData>& product);

    OrderedMap<std::string, Corvane::ProductData> storeProducts;
};

/// Reports the gems in a price that has been paid, if there were any.
void ReportGemsSpent(const std::string& areaID, const std::string& details, const CurrencyAmount& paid);
