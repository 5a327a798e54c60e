/*
 * Builds the scene of the premium store popup: a page with gem and coin balances, three scrolling
 * shelves and a tab bar over them. Each shelf carries a ShopDisplayer, and the popup component
 * receives the three displayers together with the ID of the shop that each is for. The tab events
 * are connected last, because their handlers belong to that component.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "framework/widgets/tabs.h"
#include "meta/displays/display_layouts.h"
#include "meta/store/premium_store_popup.h"
#include "meta/store/shop_displayer.h"

namespace {

// Measured from the first card's edge, five cards of 320 take 5 * 320 + 4 * 26 = 1704, and a sixth
// starts at 1730. Bundle cards are 404 wide, so four take 1694 and a fifth starts at 1720.
Ref<ShopDisplayer> Shelf(kit::Node panel, std::string name) {
    // Five cards of 320 and their gaps fill the shelf, and a sixth starts just past its edge, so no card is seen cut
    // in half before the shelf is scrolled.
    const auto list =
        kit::ScrollList(panel, std::move(name), Axis::Horizontal, {.spacing = 26, .padding = {24, 14, 24, 0}});
    // The shelves get the same insets in the same panel and so lie over one another; each starts
    // hidden to keep them from showing together.
    list.Fill({26, 50, 26, 32}).Animated("store_shelf").Hidden();
    // The displayer sits on the list itself but puts its buttons under the list's content, the
    // part that scrolls.
    return list.Object().AddComponent<ShopDisplayer>(kit::ContentOf(list));
}

Ref<PremiumStorePopup> Build(Ref<SceneObject> root) {
    const auto page = kit::Page(root, {.title = "Store_Title", .tone = kit::Tone::Premium});
    displays::BalancePill(page.header, "Gems", PNConstants::HARD_CURRENCY_ID, 260);
    displays::BalancePill(page.header, "Coins", PNConstants::SOFT_CURRENCY_ID);
    kit::ClosesPopup(page.close);

    const kit::Node counter = kit::Panel(page.body, "Counter").Fill({0, 50, 0, 0});
    const auto bundles = Shelf(counter, "Bundles");
    const auto powerUps = Shelf(counter, "Power-ups");
    const auto gems = Shelf(counter, "Gems");

    const kit::Node bar = kit::TabBar(counter).CentredAt(kit::TOP, {0, 0});
    const auto bundleTab = kit::Tab(bar, "Tab - Bundles", "Store_Bundles", "Gift");
    const auto powerUpTab = kit::Tab(bar, "Tab - Power-ups", "Store_PowerUps", "InstantFever");
    const auto gemTab = kit::Tab(bar, "Tab - Gems", "Store_Gems", "Hard");
    // Each tab is paired with the object that holds the whole scroll list.
    std::vector<TabElement> tabs{
        {bundleTab, &bundles->Object()}, {powerUpTab, &powerUps->Object()}, {gemTab, &gems->Object()}};

    AddPopupAnimator(root, "shop_page");
    const auto popup = root->AddComponent<PremiumStorePopup>(
        PremiumStorePopup::Parts{.tabController = bar->AddComponent<TabController>(std::move(tabs)),
                                 .bundleLayout = bundles,
                                 .bundleShopID = "shop_bundles",
                                 .powerUpLayout = powerUps,
                                 .powerUpShopID = "shop_power_ups",
                                 .gemLayout = gems,
                                 .gemShopID = "shop_gems"});
    bundleTab->OnValueChanged.Add(popup, &PremiumStorePopup::HandleBundleToggle);
    powerUpTab->OnValueChanged.Add(popup, &PremiumStorePopup::HandlePowerupToggle);
    gemTab->OnValueChanged.Add(popup, &PremiumStorePopup::HandleGemsToggle);
    return popup;
}

} // namespace

Template<PremiumStorePopup> PremiumStorePopupTemplate() {
    return {PremiumStorePopup::PREMIUM_STORE_POPUP_ID, Build};
}
