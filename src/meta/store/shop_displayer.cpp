/*
 * Turns a shop ID into a row of product buttons. Populate looks up the shop and its products, has
 * CreateButton build a button for each, marks them with the shop's badges and lays out the row
 * once at the end. It appends to what is there, so Clear must come before the row is filled again.
 */
#include "meta/store/shop_displayer.h"

#include "app/pn_utils.h"
#include "content/store/shop_data.h"
#include "engine/core/log.h"
#include "meta/store/product_buttons.h"
#include "meta/store/shop_badge_controller.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// Gives an empty reference if no button can be made, and the caller then skips the product.
Ref<AbstractPremiumProductButton> CreateButton(const std::shared_ptr<AbstractPremiumProductData>& product,
                                               Ref<SceneObject> parent) {
    const auto& address = product->ShopDisplayResourceAddress();
    // A product without an address is looked up by an empty name, finds no template and is logged
    // like an unknown one.
    const auto buttonTemplate = FindProductButtonTemplate(address ? address->FileAddress() : "");
    if (!buttonTemplate) {
        Log::Error("The product {0} names no known kind of shop button.", product->ID());
        return {};
    }
    const auto button = buttonTemplate.Instantiate(parent);
    button->DisplayProductData(product);
    // A button that did not take the product has no data. It is destroyed so that no blank card
    // stays in the row.
    if (!button->ProductData()) {
        button->Object().Destroy();
        return {};
    }
    button->Object().SetName("Product - " + product->ID());
    return button;
}

void SetBadges(AbstractPremiumProductButton& button, const ShopData& shop) {
    // Needs a button that holds a product, which CreateButton ensures for those it returns.
    const std::string& id = button.ProductData()->ID();
    if (id == shop.MinBuy()) button.SetBadge(ShopBadgeController::MIN_BUY);
    if (id == shop.BestDeal()) button.SetBadge(ShopBadgeController::BEST_DEAL);
    if (id == shop.MostPopular()) button.SetBadge(ShopBadgeController::MOST_POPULAR);
}

} // namespace

void ShopDisplayer::Populate(const std::string& shopID) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto shop = data->GetShopData(shopID);
    if (!shop) return;
    for (const auto& product : data->GetProductDataFromSKU(*shop)) {
        const auto button = CreateButton(product, parent);
        if (!button) continue;
        SetBadges(*button, *shop);
        buttons.push_back(button);
    }
    PNUtils::RebuildLayout(parent);
}

void ShopDisplayer::Clear() {
    // The list is emptied before the loop starts, so Buttons() no longer offers buttons that are
    // being taken down.
    for (const auto& button : std::exchange(buttons, {})) {
        // It lasts until the frame ends, and must not take room from those that replace it.
        button->HideProductData();
        button->Object().Destroy();
    }
}
