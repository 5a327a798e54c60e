/*
 * Looks up offers, products and shops in the loaded content and hands out what a product pays.
 * Offer searches return sorted lists, and the methods that serve one take the first entry. A
 * shop's list is put together from a featured product and the shop's own product IDs. Payouts end
 * up as currency, inventory items or time with infinite lives.
 */
#include "progression/data_manager.h"

#include "content/store/offer_data.h"
#include "content/store/shop_data.h"
#include "progression/loading/game_content.h"
#include "progression/record_lists.h"

using namespace Corvane;

namespace {

using Product = AbstractPremiumProductData;

constexpr auto MISSING_SHOP_DATA_ERROR_MESSAGE_FORMATTER = "Failed to find shopData with ID of {0}";

} // namespace

std::shared_ptr<AbstractOfferData> DataManager::GetOfferData(const std::string& offerID) const {
    return ValueOr(content->offerData, offerID);
}

Ref<Popup> DataManager::ServeOffer(const std::string& offerID) {
    const auto offer = GetOfferData(offerID);
    // An unknown ID gives no popup.
    return offer ? ServeOffer(*offer) : nullptr;
}

Ref<Popup> DataManager::ServeOffer(const AbstractOfferData& offer) {
    return offer.ServeOffer();
}

DataManager::List<DesiredItemOfferData> DataManager::GetDesiredItemOffer(const std::string& desiredItemID) const {
    // Sorted because TrySatisfyingDesire serves only the front entry, so the order decides which
    // offer the player sees.
    return Sorted(RecordsWhere<DesiredItemOfferData>(
        content->offerData, [&](const auto& offer) { return offer.CanSatisfyDesiredItem(desiredItemID); }));
}

DataManager::List<LevelCompletedOfferData> DataManager::GetAvaliableOffers() const {
    return Sorted(RecordsWhere<LevelCompletedOfferData>(content->offerData,
                                                        [](const auto& offer) { return offer.NeedsToBeServed(); }));
}

// The result tells whether an offer was found, not whether a popup came of it: popup holds
// whatever the offer returned. It is overwritten in every case, and set to null when no offer
// fits.
bool DataManager::TrySatisfyingDesire(const std::string& desiredItem, Ref<Popup>& popup) {
    const auto offers = GetDesiredItemOffer(desiredItem);
    popup = offers.empty() ? nullptr : ServeOffer(*offers.front());
    return !offers.empty();
}

bool DataManager::TrySatisfyingDesire(const std::string& desiredItem) {
    Ref<Popup> popup;
    return TrySatisfyingDesire(desiredItem, popup);
}

bool DataManager::TryServingNeededOffer(Ref<Popup>& popup) {
    const auto offers = GetAvaliableOffers();
    // The list is checked before front() is used, which an empty list does not allow.
    popup = offers.empty() ? nullptr : ServeOffer(*offers.front());
    return !offers.empty();
}

// Gives the map itself and not a copy, so a remote product update changes what the caller sees and
// ends any iteration over it.
const EntityMap<Product>& DataManager::Products() const {
    return content->products;
}

std::shared_ptr<Product> DataManager::GetProductData(const std::string& productID) const {
    return FindOrLog(content->products, productID, "Cannot find product with ID: {0}");
}

DataManager::List<Product> DataManager::GetProductData(Product::ProductType type) const {
    return RecordsWhere<Product>(content->products, [type](const Product& product) { return product.Type() == type; });
}

DataManager::List<Product> DataManager::GetProductData(Product::ProductGroup group) const {
    return RecordsWhere<Product>(content->products,
                                 [group](const Product& product) { return product.Group() == group; });
}

DataManager::List<Product> DataManager::GetAvailableFeaturedProductData() const {
    return Sorted(RecordsWhere<Product>(content->products, [](const Product& product) {
        return product.IsFeaturedProduct() && product.IsAvailable();
    }));
}

std::shared_ptr<ShopData> DataManager::GetShopData(const std::string& shopID) const {
    return FindOrLog(content->shopData, shopID, MISSING_SHOP_DATA_ERROR_MESSAGE_FORMATTER);
}

DataManager::List<Product> DataManager::GetProductDataFromSKU(const ShopData& shop) const {
    List<Product> products = shop.EnableFeatureItem() ? GetAvailableFeaturedProductData() : List<Product>();
    // At most one featured product leads the list, the first in sorted order. With three available
    // and a shop that lists A, an unknown ID and B, the result is the first featured product, A,
    // B.
    if (products.size() > 1) products.resize(1);
    for (const std::string& productID : shop.ProductIDs()) {
        // An ID without a product is logged by the lookup and left out, so the list holds no null
        // entries.
        if (auto product = GetProductData(productID)) products.push_back(std::move(product));
    }
    return products;
}

DataManager::List<Product> DataManager::GetProductDataFromSKU(const std::string& shopID) const {
    const auto shop = GetShopData(shopID);
    // An unknown shop gives an empty list, just like a shop with nothing to sell.
    return shop ? GetProductDataFromSKU(*shop) : List<Product>();
}

void DataManager::ReceiveProductPayout(const Product& product) {
    // The product itself is counted in the inventory, besides what it pays out.
    AddInventoryItems(product.ID(), 1);
    ReceivePayouts(EntitiesOf(product.Payouts()));
    if (product.HasInfiniteLives()) AddInfiniteLiveTime(product.InfiniteLives());
}

void DataManager::ReceiveProductPayout(const std::string& productID) {
    // Nothing is paid for an unknown ID.
    if (const auto product = GetProductData(productID)) ReceiveProductPayout(*product);
}

void DataManager::ReceivePayouts(const List<PayoutData>& payouts) {
    for (const auto& payout : payouts) {
        // Payouts carry only an ID and an amount, so the ID decides whether the amount goes to a
        // currency or to an inventory item.
        if (IsCurrency(payout->ID())) {
            ModifyCurrency(payout->ID(), payout->Amount());
        } else {
            ModifyInventoryItemCount(payout->ID(), payout->Amount());
        }
    }
}
