/*
 * Runs the two popups around a replay: one confirms the level and its power-ups, the other sells
 * replay tokens. The first is given its level from outside, refreshes its market hint whenever it
 * is enabled, and reports the choice through an event as it closes. The second works in two steps
 * that share state: DisplayShop stores a payout and its split cost, and PurchaseMoreTokens buys
 * exactly those.
 */
#include "map/replays/replay_popups.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/widgets/purchasability_notification_icon.h"
#include "content/store/payout_data.h"
#include "content/store/shop_data.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "map/level_start/level_start_ui.h"
#include "meta/store/store_manager.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

// A currency that is missing from the cost counts as zero, so callers can read the amount without
// a check.
CurrencyAmount PartIn(const char* currencyID, const DataManager::Cost& cost) {
    return CurrencyAmount::GetCurrencyAmountByID(currencyID, cost).value_or(CurrencyAmount(currencyID, 0));
}

} // namespace

StartReplayLevelPopup::StartReplayLevelPopup(Ref<LevelStartDisplay> levelInformationDisplay,
                                             Ref<PurchasabilityNotificationIcon> purchasabilityNotificationIcon)
    : levelInformationDisplay(std::move(levelInformationDisplay)),
      purchasabilityNotificationIcon(std::move(purchasabilityNotificationIcon)) {}

void StartReplayLevelPopup::InitializeReplayLevelPopup(std::shared_ptr<LevelData> level, Ref<PopupController> market) {
    replayLevelData = std::move(level);
    marketController = std::move(market);
    levelInformationDisplay->InitializeLevelGoalDisplay(*replayLevelData);
    UpdateUI();
}

void StartReplayLevelPopup::EnableStep() {
    // Until InitializeReplayLevelPopup has set a level there is nothing to refresh, and that
    // method makes the first update itself.
    if (replayLevelData) UpdateUI();
}

void StartReplayLevelPopup::UpdateUI() {
    purchasabilityNotificationIcon->Set(
        ServiceLocator::Get<DataManager>()->HasRecommendedMarketUpgradesInCurrentWorld());
}

void StartReplayLevelPopup::HandlePlayLevelSelected() {
    // Without a life the popup stays open, with its level and power-ups still chosen.
    if (!HasLifeOrIsOfferedOne()) return;
    // The selected power-ups are read when this callback runs, not at the press, so the display
    // must still exist then.
    ClosePopup(
        {this, [this] { OnLevelStartSelected(replayLevelData, levelInformationDisplay->GetSelectedPowerUps()); }});
}

void PurchaseMoreReplaysPopup::DisplayShop(const std::string& shopID) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto shop = data->GetShopData(shopID);
    const auto first = shop && !shop->ProductIDs().empty() ? data->GetProductData(shop->ProductIDs().front()) : nullptr;
    const auto product = std::dynamic_pointer_cast<GameCurrencyProductData>(first);
    // Stored before the check, so a shop that can't be sold also clears the payout of an earlier
    // call. A missing shop, an empty one and a product of another type all end here as null, and
    // PurchaseMoreTokens then refuses to buy.
    payout = product ? product->GetPayout(PNConstants::PLAYER_REPLAY_TOKEN_KEY) : nullptr;
    if (!payout) return Log::Error("The shop {0} does not sell replay tokens for coins or gems.", shopID);

    parts.displayName->SetText(product->DisplayName());
    parts.iconInternalAmount->SetText(Format(PNConstants::POSITIVE_CHANGE_FORMATTER, payout->Amount()));
    parts.descriptionDisplay->SetText(Format(product->Description(), payout->Amount()));

    // The split is kept because PurchaseMoreTokens pays with this same one. Its gem part picks the
    // text: 300 coins and 5 gems show both amounts, while a split with no gems shows the product's
    // cost as a single currency.
    currencyCosts = data->GetSplitCost({product->Cost()});
    const CurrencyAmount coins = PartIn(PNConstants::SOFT_CURRENCY_ID, currencyCosts);
    const CurrencyAmount gems = PartIn(PNConstants::HARD_CURRENCY_ID, currencyCosts);
    parts.costDisplay->SetText(gems.Amount() > 0
                                   ? PNUtils::CreateHardCurrencyAdditionString(product->Cost(), coins, gems)
                                   : PNUtils::CreateSingleCurrencyString(product->Cost()));
}

void PurchaseMoreReplaysPopup::PurchaseMoreTokens() {
    // If the purchase fails, nothing is reported and the popup stays open for another try.
    if (!payout || !ServiceLocator::Get<DataManager>()->MakePurchase(payout->ID(), payout->Amount(), currencyCosts))
        return;
    ReportGemsSpent(ANALYTICS_PURCHASE_AREA_ID, payout->ID(), PartIn(PNConstants::HARD_CURRENCY_ID, currencyCosts));
    PlaySFX("sfx/purchase");
    ClosePopup();
}
