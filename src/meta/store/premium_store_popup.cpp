/*
 * Fills three shop tabs, switches between them and buys the product that is pressed. `StartStep`
 * fills the tabs, and `OnPopupWillOpen` picks a tab if none has been chosen. A press goes through
 * `HandlePurchaseProductButton` to `StoreManager`, and the outcome is played on the same button.
 */
#include "meta/store/premium_store_popup.h"

#include "framework/widgets/tabs.h"
#include "meta/store/abstract_premium_product_button.h"
#include "meta/store/shop_displayer.h"
#include "meta/store/store_manager.h"

using namespace Corvane;

void PremiumStorePopup::StartStep() {
    FillTab(*parts.bundleLayout, parts.bundleShopID);
    FillTab(*parts.powerUpLayout, parts.powerUpShopID);
    FillTab(*parts.gemLayout, parts.gemShopID);
}

void PremiumStorePopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AbstractStorePopup::OnPopupWillOpen(manager);
    // A caller can choose a tab with `SetStoreState` before the popup opens, and the default must
    // not override that choice.
    if (currentState == PremiumStoreState::None) SetStoreState(parts.defaultState);
}

void PremiumStorePopup::SetStoreState(PremiumStoreState state) {
    if (state == currentState) return;
    currentState = state;
    parts.tabController->SetTab(ContentOf(state));
}

// Only switching on selects a tab; a toggle that goes off is ignored, here and in the two handlers
// below.
void PremiumStorePopup::HandleBundleToggle(bool isOn) {
    if (isOn) SetStoreState(PremiumStoreState::Bundles);
}

void PremiumStorePopup::HandlePowerupToggle(bool isOn) {
    if (isOn) SetStoreState(PremiumStoreState::Powerups);
}

void PremiumStorePopup::HandleGemsToggle(bool isOn) {
    if (isOn) SetStoreState(PremiumStoreState::Gems);
}

Ref<SceneObject> PremiumStorePopup::ContentOf(PremiumStoreState state) const {
    switch (state) {
        case PremiumStoreState::Bundles: return &parts.bundleLayout->Object();
        case PremiumStoreState::Powerups: return &parts.powerUpLayout->Object();
        case PremiumStoreState::Gems: return &parts.gemLayout->Object();
        // `None` has no content, so it gives an empty reference.
        default: return {};
    }
}

void PremiumStorePopup::FillTab(ShopDisplayer& layout, const std::string& shopID) {
    layout.Populate(shopID);
    for (const auto& button : layout.Buttons()) {
        button->OnProductButtonPressed.Add(this, &PremiumStorePopup::HandlePurchaseProductButton);
    }
}

void PremiumStorePopup::HandlePurchaseProductButton(AbstractPremiumProductButton& button) {
    const auto showResult = [this, &button](bool bought) {
        if (!bought) return button.HandlePurchaseFailed();
        // The success is shown before the bundles are refreshed, because the refresh clears the
        // layout that this button may belong to.
        button.HandlePurchaseSuccessful();
        UpdateFeaturedBundle();
    };
    ServiceLocator::Get<StoreManager>()->PurchaseProduct(button.ProductData(), {&button, showResult});
}

void PremiumStorePopup::UpdateFeaturedBundle() {
    // Clears the old products first, then goes through `FillTab` and not `Populate` alone, so that
    // the new buttons get their purchase handler as well.
    parts.bundleLayout->Clear();
    FillTab(*parts.bundleLayout, parts.bundleShopID);
}
