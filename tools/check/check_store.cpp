/*
 * Checks the store from its products up to its offers. The store's own product list is read first,
 * because real-money products in the catalogue are matched against the ids gathered from it. Shops
 * are then checked against the products they list, and offers are followed to their popup, their
 * shop and, for lives and replay tokens, the first product sold there. Products, shops and popup
 * templates come from the managers in ServiceLocator, which must be available beforehand.
 */
#include "app/pn_constants.h"
#include "app/streaming/resource_manager.h"
#include "check/checks.h"
#include "check/expectations.h"
#include "content/store/featured_product_data.h"
#include "content/store/offer_data.h"
#include "content/store/product_data.h"
#include "content/store/shop_data.h"
#include "framework/popups/popup_manager.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;
using ProductGroup = AbstractPremiumProductData::ProductGroup;

namespace {

/// Each kind of product button needs its own kind of payout.
void CheckPayouts(const Place& place, const AbstractPremiumProductData& product) {
    // An empty list of payouts gets a finding here, and the loop below then has nothing to test.
    place.Expect(!product.Payouts().empty(), "pays out nothing");
    for (const auto& [id, payout] : product.Payouts()) place.Expect(payout->Amount() > 0, "pays out no \"{0}\"", id);
    // In-game products need only positive payouts, so their items may be something other than
    // power-ups.
    if (product.Group() == ProductGroup::InGame) return;
    for (const auto& item : product.GetItemPayouts()) ExpectPowerUp(place, item->ID());
    // The Item group must pay out an item; each remaining group must pay out currency, with or
    // without items.
    if (product.Group() == ProductGroup::Item) {
        place.Expect(!product.GetItemPayouts().empty(), "pays out no item");
    } else {
        place.Expect(!product.GetCurrencyPayouts().empty(), "pays out no currency");
    }
}

void CheckProduct(const Place& place, const std::string& id, const OrderedSet<std::string>& storeProductIDs) {
    // The product comes from DataManager by its id, not from the record being walked. Without one,
    // there is nothing further to check.
    const auto product = ServiceLocator::Get<DataManager>()->GetProductData(id);
    if (!product) return;
    CheckPayouts(place, *product);
    place.Expect(product->ShopDisplayResourceAddress().has_value(), "has no \"shopDisplay\"");
    // An icon is optional, so only a named one is looked up.
    if (!product->Icon().empty())
        ServiceLocator::Get<ResourceManager>()->GetSprite(ResourceManager::GEM_SPRITE_KEY, product->Icon());
    // Featured data may be absent: casting a null pointer gives null, and the block is skipped.
    if (auto* featured = dynamic_cast<EventFeaturedProductData*>(product->FeaturedProductData().get())) {
        place.Expect(featured->GetEventData() != nullptr, "no event opens the world \"{0}\"", featured->EventWorldID());
    }
    // The price decides the check: a known currency and a positive cost, or an id the store lists.
    if (auto* priced = dynamic_cast<GameCurrencyProductData*>(product.get())) {
        ExpectCurrency(place, priced->Cost().CurrencyID());
        place.Expect(priced->Cost().Amount() > 0, "costs nothing");
    } else if (auto* sold = dynamic_cast<RealMoneyProductData*>(product.get())) {
        place.Expect(storeProductIDs.contains(sold->ProductID()), "there is no store product \"{0}\"",
                     sold->ProductID());
    }
}

void CheckProducts(Findings& findings) {
    // Both callbacks share this set by reference, and the first must fill it before the second
    // reads it. Were it still empty, every real-money product would be reported as unknown to the
    // store.
    OrderedSet<std::string> storeProductIDs;
    CheckFile(findings, "data/store_products.json", [&](const Place& file, const KeyedRecord& store) {
        file.ForEachRecord(store, "products", [&](const Place& place, const KeyedRecord& record) {
            const auto product = CreateSerializedObject<ProductData>(record);
            place.Expect(product.USDPrice() > 0, "has no price");
            // A product without a price is still added, so that one mistake does not also make the
            // catalogue entry look unknown.
            storeProductIDs.insert(product.ProductID());
        });
    });
    CheckFile(findings, "data/products.json", [&](const Place& file, const KeyedRecord& catalogue) {
        file.ForEachRecord(catalogue, "productData", [&](const Place& place, const KeyedRecord& record) {
            CheckProduct(place, record.Get<std::string>("id"), storeProductIDs);
        });
    });
}

void CheckShop(const Place& place, const KeyedRecord& record) {
    const auto shop = CreateSerializedObject<ShopData>(record);
    const OrderedSet<std::string> listed(shop.ProductIDs().begin(), shop.ProductIDs().end());
    place.Expect(!listed.empty(), "sells nothing");
    ServiceLocator::Get<DataManager>()->GetProductDataFromSKU(shop);
    for (const std::string& badged : {shop.MinBuy(), shop.MostPopular(), shop.BestDeal()}) {
        // An empty badge means that none is given. A shop that lists "a" and "b" may badge either,
        // but "c" is reported.
        place.Expect(badged.empty() || listed.contains(badged), "badges \"{0}\", which it does not sell", badged);
    }
}

/// The popups for lives and for replay tokens sell their shop's first product, for coins or gems.
void CheckRefillOffer(const Place& place, const DesiredItemOfferData& offer) {
    for (const char* item : {PNConstants::PLAYER_LIVES_KEY, PNConstants::PLAYER_REPLAY_TOKEN_KEY}) {
        // An offer that satisfies both items is checked for each, so its first product must then
        // pay out both.
        if (!offer.CanSatisfyDesiredItem(item)) continue;
        const auto products = ServiceLocator::Get<DataManager>()->GetProductDataFromSKU(offer.SKUID());
        // An empty shop and a first product that is not sold for game currency both end as null,
        // and so give the same finding.
        const auto first = products.empty() ? nullptr : std::dynamic_pointer_cast<GameCurrencyProductData>(products[0]);
        place.Expect(first && first->Payouts().contains(item), "its shop must first sell \"{0}\" for game currency",
                     item);
    }
}

void CheckOffer(const Place& place, const KeyedRecord& record) {
    // The reader takes a list, so the single record is wrapped in one.
    for (const auto& offer : AbstractOfferData::DeserializeOfferCondition({record})) {
        ServiceLocator::Get<PopupManager>()->GetPopupTemplate(offer->PopupID());
        if (offer->HasSKU()) ServiceLocator::Get<DataManager>()->GetShopData(offer->SKUID());
        if (auto* desired = dynamic_cast<DesiredItemOfferData*>(offer.get())) {
            CheckRefillOffer(place, *desired);
        } else {
            // Offers that do not answer a desired item are tied to a level, which is read from the
            // record itself.
            ExpectLevel(place, record.Get<std::string>("level"));
        }
    }
}

} // namespace

void CheckStore(Findings& findings) {
    CheckProducts(findings);
    CheckFile(findings, "data/shops.json",
              [](const Place& place, const KeyedRecord& file) { place.ForEachRecord(file, "shopData", CheckShop); });
    CheckFile(findings, "data/offers.json",
              [](const Place& place, const KeyedRecord& file) { place.ForEachRecord(file, "offerData", CheckOffer); });
}
