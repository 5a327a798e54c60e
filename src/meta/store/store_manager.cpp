/*
 * Sells products for game currency through DataManager, or for real money through the platform's
 * store. Initialize must run before any real-money purchase, since products not yet loaded are
 * refused. After a successful purchase both paths go through the same order: the player has the
 * goods, OnProductPurchased is raised, the caller's callback runs, and analytics come last.
 */
#include "meta/store/store_manager.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/shipped_data.h"
#include "engine/core/log.h"
#include "framework/effects/particle_effects.h"
#include "platform/store_service.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;
using PNConstants::HARD_CURRENCY_ID;

namespace {

constexpr auto PURCHASE_SFX = "sfx/purchase";

void ReportRevenue(const ProductData& storeProduct, const AbstractPremiumProductData& product) {
    const auto gems = ValueOr(product.Payouts(), HARD_CURRENCY_ID);
    // Read after the payout, so the balance includes the gems just bought: 50 held and 100 bought
    // are reported as 100 and 150.
    const int64_t balance = ServiceLocator::Get<DataManager>()->GetCurrencyValue(HARD_CURRENCY_ID);
    ServiceLocator::Get<PNAnalyticsManager>()->SendInAppPurchaseEvent(
        storeProduct, product, std::to_string(gems ? gems->Amount() : 0), std::to_string(balance));
}

} // namespace

void StoreManager::Initialize() {
    ReadShippedData("store_products.json", [this](const KeyedRecord& file) {
        for (const JsonValue& entry : file.ListAt("products")) {
            ProductData product;
            product.Deserialize(entry.AsRecord());
            Platform::Get().store->AddProduct(product.ProductID(), product.USDPrice());
            // Kept for the check and the revenue report in BuyWithRealMoney. If an ID is listed
            // twice, the later entry replaces the earlier.
            storeProducts[product.ProductID()] = product;
        }
    });
}

void StoreManager::PurchaseProduct(const ProductPtr& product, Callback<bool> callback) {
    // The product's class decides how it is paid for. A null product fails both casts and falls
    // through.
    if (const auto forCurrency = std::dynamic_pointer_cast<GameCurrencyProductData>(product)) {
        BuyWithGameCurrency(forCurrency, callback);
    } else if (const auto forMoney = std::dynamic_pointer_cast<RealMoneyProductData>(product)) {
        BuyWithRealMoney(forMoney, callback);
    }
}

void StoreManager::BuyWithGameCurrency(const std::shared_ptr<GameCurrencyProductData>& product,
                                       const Callback<bool>& callback) {
    // Nothing below takes the price or hands over the goods, so both rest on this call. If it
    // fails there is no sound, event or report.
    if (!ServiceLocator::Get<DataManager>()->MakePurchase(*product)) return callback(false);
    PlaySFX(PURCHASE_SFX);
    OnProductPurchased(product);
    callback(true);
    ReportGemsSpent(ANALYTICS_PURCHASE_AREA_ID, product->ID(), product->Cost());
}

void StoreManager::BuyWithRealMoney(const std::shared_ptr<RealMoneyProductData>& product,
                                    const Callback<bool>& callback) {
    // Checked before the platform is asked for money. It also means that the lookup in the answer
    // finds a real entry, where operator[] would otherwise insert an empty one.
    if (!storeProducts.contains(product->ProductID())) {
        Log::Error("The store has no product {0}, so {1} cannot be bought.", product->ProductID(), product->ID());
        return callback(false);
    }
    // The answer can come after this function has returned, so the product and callback are
    // captured by value; references would dangle.
    const auto handleAnswer = [this, product, callback](bool bought) {
        // Granted before the callback, so that the caller sees the new balance when it hears of
        // the purchase.
        if (bought) GrantPaidProduct(product);
        callback(bought);
        if (bought) ReportRevenue(storeProducts[product->ProductID()], *product);
    };
    Platform::Get().store->Purchase(product->ProductID(), product->DisplayName(), {this, handleAnswer});
}

void StoreManager::GrantPaidProduct(const std::shared_ptr<RealMoneyProductData>& product) {
    ServiceLocator::Get<DataManager>()->ReceiveProductPayout(*product);
    PlaySFX(PURCHASE_SFX);
    // Skipped if there is no cannon at the moment; the purchase does not depend on it.
    if (const auto cannon = ConfettiCannonController::Instance()) cannon->ShootConfetti();
    OnProductPurchased(product);
}

void ReportGemsSpent(const std::string& areaID, const std::string& details, const CurrencyAmount& paid) {
    // Lets callers pass any price: 30 gems are reported as 30, while coins and a price of zero
    // send nothing.
    if (paid.CurrencyID() != HARD_CURRENCY_ID || paid.Amount() <= 0) return;
    ServiceLocator::Get<PNAnalyticsManager>()->SendPremiumCurrencyPurchase(areaID, details, paid.Amount());
}
