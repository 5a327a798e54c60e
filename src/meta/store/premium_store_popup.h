/*
 * Declares a store popup that holds three shop layouts, the shop ID for each and the current tab.
 * Toggles and callers change the tab through `SetStoreState`, and `FillTab` serves both the first
 * filling and the later refresh of the bundles.
 */
#pragma once

#include "app/pn_utils.h"
#include "meta/store/abstract_store_popup.h"

class AbstractPremiumProductButton;
class ShopDisplayer;
class TabController;

/// The premium store, with a tab each for bundles, power-ups and gems. Open it with `PNUtils::OpenPremiumStore`.
class PremiumStorePopup : public AbstractStorePopup {
public:
    static constexpr auto PREMIUM_STORE_POPUP_ID = "Store_Premium";

    using PremiumStoreState = ::PremiumStoreState;

    // Each layout is followed by the ID of the shop that fills it. The references are used without
    // null checks, so they all have to be set.
    struct Parts {
        Ref<TabController> tabController;
        Ref<ShopDisplayer> bundleLayout;
        std::string bundleShopID;
        Ref<ShopDisplayer> powerUpLayout;
        std::string powerUpShopID;
        Ref<ShopDisplayer> gemLayout;
        std::string gemShopID;
        // Applies only if no tab was chosen before opening. It should name a real tab: `None`
        // would equal the current state and `SetStoreState` would return without showing one.
        PremiumStoreState defaultState = PremiumStoreState::Bundles;
    };

    explicit PremiumStorePopup(Parts parts) : parts(std::move(parts)) {}

    void SetStoreState(PremiumStoreState state);
    void HandleBundleToggle(bool isOn);
    void HandlePowerupToggle(bool isOn);
    void HandleGemsToggle(bool isOn);

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;
    void StartStep() override;

private:
    Ref<SceneObject> ContentOf(PremiumStoreState state) const;
    void FillTab(ShopDisplayer& layout, const std::string& shopID);
    void HandlePurchaseProductButton(AbstractPremiumProductButton& button);
    /// A featured bundle that has been bought makes way for the next.
    void UpdateFeaturedBundle();

    Parts parts;
    // Starting at `None` lets the first choice of a real tab pass the check for an unchanged
    // state.
    PremiumStoreState currentState = PremiumStoreState::None;
};

Template<PremiumStorePopup> PremiumStorePopupTemplate();
