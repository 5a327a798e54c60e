/*
 * Runs the candy popup, which shows either a claim or the machine's upgrade and speed-up offers.
 * Converters hold the state: one makes the candy, one raises the machine's level and one shortens
 * the wait. UpdateUI reads them afresh and redraws everything, so actions that leave the popup
 * open change a converter or the currency and then call it. A claim closes the popup instead.
 */
#include "meta/candy/candy_popup.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "framework/effects/particle_effects.h"
#include "meta/displays/ui_currency_display.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;
using namespace PNConstants;

namespace {

/// A remote list of converters may lack any of them; the popup then offers less.
std::shared_ptr<Converter> FindConverter(const char* id) {
    return ServiceLocator::Get<DataManager>()->GetConverter(id);
}

int64_t AmountOf(const std::shared_ptr<AbstractConversion>& term, const std::string& id) {
    // A missing conversion counts as 0, so callers need no null test of their own.
    return term ? ValueOr(term->Conversions(), id) : 0;
}

int64_t CandyPerBatch(const ConverterLevel& level) {
    return AmountOf(level.GetOutputConversion<ItemConversion>(), PLAYER_CANDY_KEY);
}

int64_t CandyLimit(const ConverterLevel& level) {
    const auto output = level.GetOutputConversion<ItemConversion>();
    // 0 stands for no limit; ClaimableCandy then offers the whole batch.
    return output ? ValueOr(output->Limits(), PLAYER_CANDY_KEY) : 0;
}

/// The batch, or less when the jar has no room for all of it: a claim adds no more than the jar's limit allows.
int64_t ClaimableCandy(const Converter& machine) {
    const ConverterLevel& level = *machine.GetCurrentConverterLevel();
    const int64_t batch = CandyPerBatch(level);
    const int64_t limit = CandyLimit(level);
    if (limit <= 0) return batch;
    const int64_t stock = ServiceLocator::Get<DataManager>()->GetInventoryItemCount(PLAYER_CANDY_KEY);
    // With a limit of 100 and a batch of 30, a stock of 50 gives 30, a stock of 80 gives 20, and a
    // stock of 100 or more gives 0. The lower bound keeps an overfull jar from showing a negative
    // amount.
    return std::clamp(limit - stock, int64_t{0}, batch);
}

int64_t GemPrice(const Converter& upgrade) {
    return AmountOf(upgrade.GetInputConversion<CurrencyConversion>(), HARD_CURRENCY_ID);
}

int64_t MachineLevel() {
    return ServiceLocator::Get<DataManager>()->GetInventoryItemCount(CANDY_MACHINE_KEY);
}

} // namespace

void CandyPopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AnimatedPopup::OnPopupWillOpen(manager);
    // Without the machine's converter there is nothing to listen to, and UpdateUI returns before
    // changing anything.
    if (const auto machine = FindConverter(CANDY_MACHINE_CONVERTER_ID)) {
        machine->OnCanConvertEvent.Add(this, &CandyPopup::HandleReplenishersUpdate);
    }
    UpdateUI();
}

void CandyPopup::HandleReplenishersUpdate(bool isReady) {
    // Redraws only when candy becomes ready while the offers are on show. Once the claim is
    // visible, further events leave it alone.
    if (isReady && !parts.claimArea->IsActiveSelf()) UpdateUI();
}

void CandyPopup::UpdateUI() {
    const auto machine = FindConverter(CANDY_MACHINE_CONVERTER_ID);
    if (!machine) return;
    const bool isReady = machine->CanConvert();
    parts.claimArea->SetActive(isReady);
    parts.upgradeArea->SetActive(!isReady);
    if (isReady) {
        parts.candyClaimedAmountText->SetText(Format(POSITIVE_CHANGE_FORMATTER, ClaimableCandy(*machine)));
        // The upgrade area is hidden now, so its contents need no update.
        return;
    }

    // The stored level starts at 0 and the shown one at 1.
    parts.currentUpgradeLevelText->SetText(Format(POSITIVE_CHANGE_FORMATTER, MachineLevel() + 1));
    // One of the two pictures is always on: the low globe while the machine can still produce, the
    // full one when it cannot.
    parts.emptyCandyMachine->SetActive(machine->CanProduce());
    parts.fullCandyMachine->SetActive(!machine->CanProduce());
    UpdateUpgradeStats(*machine);
    UpdateSpeedUp(*machine);
}

void CandyPopup::UpdateUpgradeStats(const Converter& machine) {
    const auto upgrade = FindConverter(CANDY_MACHINE_UPGRADE_CONVERTER_ID);
    // The upgrade's own ability to produce tells whether a further level exists. A missing upgrade
    // converter looks the same as the highest level.
    const bool hasNextLevel = upgrade && upgrade->CanProduce();
    parts.upgradeStatsArea->SetActive(hasNextLevel);
    parts.maxLevelStatsArea->SetActive(!hasNextLevel);
    // Depends on the level alone, not on the player's gems. A tap without enough of them is dealt
    // with in UpgradeCandyMachine.
    parts.upgradeCandyMachineButton->SetInteractable(hasNextLevel);
    if (!hasNextLevel) return;

    const ConverterLevel& current = *machine.GetCurrentConverterLevel();
    // Asks for the level after the current one, so it has to stay below the return for the highest
    // level.
    const ConverterLevel& next = *machine.GetConverterLevel(machine.GetCurrentLevel() + 1);
    parts.currentClaimedCandyText->SetText(FormatNumber(CandyPerBatch(current)));
    parts.upgradedClaimedCandyText->SetText(FormatNumber(CandyPerBatch(next)));
    parts.currentMaximumCandyText->SetText(FormatNumber(CandyLimit(current)));
    parts.upgradedMaximumCandyText->SetText(FormatNumber(CandyLimit(next)));
    parts.upgradedCostText->DisplayCurrencyAmount({HARD_CURRENCY_ID, GemPrice(*upgrade)});
}

void CandyPopup::UpdateSpeedUp(const Converter& machine) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto speedUp = FindConverter(CANDY_MACHINE_SPEED_UP_CONVERTER_ID);
    const bool canShorten = speedUp && machine.CanProduce();
    // A video needs both a watch token and an ad that is ready. If either is lacking, gems are the
    // way to shorten the wait.
    const bool hasVideo = data->CanUseItem(CANDY_AD_WATCH_TOKEN_KEY) &&
                          ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(WATCH_AND_EARN_PLACEMENT_ID);
    // When the wait can be shortened, exactly one of these two buttons shows; otherwise neither
    // does.
    parts.watchAdForTimerReductionButton->Object().SetActive(canShorten && hasVideo);
    parts.spendGemsToReduceTimerButton->Object().SetActive(canShorten && !hasVideo);
    parts.spendGemsToReduceTimerText->DisplayCurrencyAmount({HARD_CURRENCY_ID, data->CandyTimerReductionCost()});
    if (!canShorten) return;

    const int64_t seconds = AmountOf(speedUp->GetOutputConversion<TimeConversion>(), CANDY_MACHINE_KEY);
    // Whole minutes, rounded down: 1800 seconds read as 30 and 90 seconds as 1.
    parts.timerReductionText->SetText(Format(Translate("Candy_Saves"), seconds / 60));
}

void CandyPopup::ClaimCandy() {
    // The flag is set by the first tap and not reset here, so a second tap while the popup closes
    // cannot claim again.
    if (std::exchange(hasClaimed, true)) return;
    const auto machine = FindConverter(CANDY_MACHINE_CONVERTER_ID);
    // Checked again at the tap. If nothing can be claimed any more, the popup closes without the
    // sound.
    if (machine && machine->CanConvert()) {
        machine->Convert(1);
        PlaySFX("sfx/candy");
    }
    ClosePopup();
}

void CandyPopup::UpgradeCandyMachine() {
    const auto upgrade = FindConverter(CANDY_MACHINE_UPGRADE_CONVERTER_ID);
    // The button stays active without enough gems, so this branch sends the player towards getting
    // some.
    if (!upgrade || !upgrade->CanConvert()) {
        ServiceLocator::Get<DataManager>()->TrySatisfyingDesire(HARD_CURRENCY_ID);
        return;
    }

    // Read before converting, because the conversion can move the upgrade on to its next level and
    // price.
    const int64_t price = GemPrice(*upgrade);
    upgrade->Convert(1);
    if (price > 0) {
        // MachineLevel is read after the conversion here, unlike the price. An upgrade that costs
        // nothing is not reported as a purchase.
        ServiceLocator::Get<PNAnalyticsManager>()->SendPremiumCurrencyPurchase(ANALYTICS_PURCHASE_AREA_ID,
                                                                               FormatNumber(MachineLevel()), price);
    }
    UpdateUI();
    parts.purchaseCelebration->Play();
    PlaySFX("sfx/upgrade");
}

void CandyPopup::HandleWatchAdToReduceCandyTimer() {
    const auto ads = ServiceLocator::Get<AdManager>();
    // A second finger on the button asks for the video that is starting.
    if (ads->ShowingAd()) return;
    // The video that the button promised has gone, so gems are offered in its place.
    if (!ads->HasAdReadyForPlacement(WATCH_AND_EARN_PLACEMENT_ID)) return UpdateUI();
    // The wait is shortened in a callback, not here, so merely starting the video gains nothing.
    ads->ShowRewardedVideo(WATCH_AND_EARN_PLACEMENT_ID, {this, &CandyPopup::DecreaseCandyTimer},
                           {this, &CandyPopup::UpdateUI}, AdErrorDelegate::Unowned(PNUtils::HandleVideoError));
}

void CandyPopup::HandleGemSpendToReduceTimer() {
    const auto data = ServiceLocator::Get<DataManager>();
    // Built once, so the sum that is checked is also the sum that is taken.
    const DataManager::Cost cost{{HARD_CURRENCY_ID, data->CandyTimerReductionCost()}};
    if (data->HasSufficientCurrency(cost)) {
        // The gems go before the timer is shortened, because DecreaseCandyTimer redraws the popup
        // at its end and should find the new balance.
        data->RemoveCurrency(cost);
        PlaySFX("sfx/purchase");
        DecreaseCandyTimer();
    } else {
        data->TrySatisfyingDesire(HARD_CURRENCY_ID);
        UpdateUI();
    }
}

// Shared end of the video and the gem path. The gem price has already been taken by the caller.
void CandyPopup::DecreaseCandyTimer() {
    if (const auto speedUp = FindConverter(CANDY_MACHINE_SPEED_UP_CONVERTER_ID)) speedUp->Convert(1);
    UpdateUI();
}
