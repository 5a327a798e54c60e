#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/core/currency_amount.h"
#include "engine/scene/template.h"
#include "framework/popups/popup_controller.h"
#include "meta/offers/offer_popup.h"

class LevelData;
class LevelStartDisplay;
class PayoutData;
class PurchasabilityNotificationIcon;
class Text;

/// The last step before a replay: its goals, and the power-ups to take along.
class StartReplayLevelPopup : public Corvane::AnimatedPopup {
public:
    StartReplayLevelPopup(Ref<LevelStartDisplay> levelInformationDisplay,
                          Ref<PurchasabilityNotificationIcon> purchasabilityNotificationIcon);

    void InitializeReplayLevelPopup(std::shared_ptr<LevelData> level, Ref<Corvane::PopupController> market);
    void HandleUpgradeButtonSelected() { marketController->OpenPopup(); }
    void HandlePlayLevelSelected();

    /// Catches up with what was bought while the market covered it.
    void EnableStep() override;

    /// With the ids of the chosen power-ups, once the popup has closed.
    Event<std::shared_ptr<LevelData>, std::vector<std::string>> OnLevelStartSelected;

private:
    void UpdateUI();

    Ref<LevelStartDisplay> levelInformationDisplay;
    Ref<PurchasabilityNotificationIcon> purchasabilityNotificationIcon;
    std::shared_ptr<LevelData> replayLevelData;
    Ref<Corvane::PopupController> marketController;
};

/// The offer that sells replay tokens to a player who has none.
class PurchaseMoreReplaysPopup : public OfferPopup {
public:
    static constexpr auto ANALYTICS_PURCHASE_AREA_ID = "Replays";

    struct Parts {
        Ref<Text> displayName;
        Ref<Text> iconInternalAmount;
        Ref<Text> descriptionDisplay;
        Ref<Text> costDisplay;
    };

    explicit PurchaseMoreReplaysPopup(Parts parts) : parts(std::move(parts)) {}

    /// Sells the shop's first product, which must pay replay tokens and cost coins or gems.
    void DisplayShop(const std::string& shopID) override;
    void PurchaseMoreTokens();

private:
    Parts parts;
    std::shared_ptr<PayoutData> payout;
    std::vector<CurrencyAmount> currencyCosts;
};

Template<StartReplayLevelPopup> StartReplayLevelPopupTemplate();
Template<PurchaseMoreReplaysPopup> PurchaseMoreReplaysPopupTemplate();
