/*
 * Shows why a level was lost and sells the way on. Initialize looks up the continue record for the
 * failed rule, and the record's presence and contents decide which parts are revealed. The video
 * and the power-up are paid for in separate handlers that meet in KeepGoing, which raises the
 * failed rule's limit, closes the popup and reports the choice. The flag decided is shared by
 * every handler, so the first choice wins and later taps or video callbacks do nothing. The
 * inventory listener added while the power-up is offered has to be removed in PopupClosed.
 */
#include "kitchen/popups/keep_going_popup.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/streaming/resource_manager.h"
#include "content/core/translation.h"
#include "content/power_ups/keep_going_data.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/level_report.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/connectivity_tester.h"
#include "framework/effects/particle_effects.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/popups/goal_progress.h"
#include "kitchen/power_ups/power_up_display.h"
#include "kitchen/rules/rule_instance.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;
using KitchenServices::Data;
using PNConstants::HARD_CURRENCY_ID;

namespace {

constexpr auto USED_VIDEO_MESSAGE_LOCKEY = "PlayerMessage_59";
constexpr auto BUY_MORE_POWER_UPS_MESSAGE_LOCKEY = "PlayerMessage_58";

// Serves both to enable the buy button and to guard the purchase, and reads balance and cost
// afresh each time, since either may have changed while the popup was open.
bool CanPayForContinue() {
    return Data().HasSufficientCurrency(HARD_CURRENCY_ID, Data().QuickContinueCost());
}

} // namespace

void KeepGoingPopup::Initialize(std::shared_ptr<LevelReport> ongoingLevelReport, RulePtr failedRule,
                                RulePtr victoryRule, bool hasUsedVideo, KeepGoingSuccessDelegate onKeepGoing,
                                Action onDeclined) {
    levelReport = std::move(ongoingLevelReport);
    failedCondition = std::move(failedRule);
    onKeepGoingSuccess = std::move(onKeepGoing);
    onDecline = std::move(onDeclined);
    // Stays null without a failed rule or a record for its type. The offers below test it first,
    // so a non-null record also implies a non-null failedCondition.
    if (failedCondition) keepGoingData = Data().GetContinueDataForCondition(failedCondition->RuleType());

    // A broken restriction is explained by its own record. Otherwise, as when a limit ran out, the
    // player is told about the goal that was missed, and only this branch can offer the video. The
    // power-up is tried in either case.
    if (failedCondition && failedCondition->Condition() == AbstractLevelRule::RuleCondition::Failure) {
        ShowRestriction();
    } else if (victoryRule) {
        ShowMissedGoal(*victoryRule);
        OfferVideo(hasUsedVideo);
    }
    OfferPowerUp();
}

void KeepGoingPopup::ShowRestriction() {
    if (!keepGoingData) return;
    parts.failureObjectDisplay->SetActive(true);
    parts.failureIcon->SetSprite(ServiceLocator::Get<ResourceManager>()->GetSprite(ResourceManager::KEEP_GOING_KEY,
                                                                                   keepGoingData->IconAddress()));
    ShowTexts(*keepGoingData);
}

void KeepGoingPopup::ShowMissedGoal(const AbstractRuleInstance& goal) {
    parts.goalProgressDisplay->Show(*goal.Report());
    // The wording depends on the type of the goal, not on the failed rule, so it comes from a
    // different record than the offers do. Without one, the progress still shows but the caption
    // and tip are left alone.
    if (const auto texts = Data().GetGoalFailureDataForCondition(goal.RuleType())) ShowTexts(*texts);
}

void KeepGoingPopup::ShowTexts(const KeepGoingTextData& texts) {
    parts.caption->SetText(texts.KeepGoingCaption());
    parts.tipsPanel->SetActive(texts.HasTips());
    // A tip is requested only when the record has some, and the panel stays hidden otherwise.
    if (texts.HasTips()) parts.tipText->SetText(texts.GetTip());
}

void KeepGoingPopup::OfferVideo(bool hasUsedVideo) {
    // A record whose video would add nothing makes no video offer, and the card stays hidden.
    if (!keepGoingData || keepGoingData->VideoLimitAdd() <= 0) return;
    parts.videoAdObject->SetActive(
        ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(KEEP_GOING_VIDEO_AD_PLACEMENT));
    // A used video leaves the card in view, if an ad is ready, with its button disabled and its
    // label giving the reason.
    parts.watchVideoButton->SetInteractable(!hasUsedVideo);
    parts.watchVideoLabel->SetText(
        hasUsedVideo ? Translate(USED_VIDEO_MESSAGE_LOCKEY)
                     : keepGoingData->VideoMessage().GetStringForAmount(keepGoingData->VideoLimitAdd()));
}

void KeepGoingPopup::OfferPowerUp() {
    if (!keepGoingData || !keepGoingData->PowerUpToUse()) return;
    const std::string& id = keepGoingData->PowerUpToUse()->ID();
    parts.powerUpObject->SetActive(true);
    parts.powerUpDisplay->InitializePowerUpDisplay(id);
    parts.powerUpName->SetText(keepGoingData->PowerUpToUse()->DisplayName());
    parts.purchasePowerupCostLabel->SetText(
        PNUtils::CreateCostString({HARD_CURRENCY_ID, Data().QuickContinueCost()}, true));
    // The button also works for a player who can't pay, as long as there is a connection, because
    // the tap then leads to a way of getting the currency. With a cost of 5 and a balance of 3 it
    // is enabled online and disabled offline.
    parts.purchasePowerUpUseButton->SetInteractable(CanPayForContinue() ||
                                                    ConnectivityTester::Instance()->InternetReachable());

    // From here on, a change in the held amount redraws the card. The direct call afterwards draws
    // its first state.
    Data().AddInventoryUpdateListener(id, {this, &KeepGoingPopup::HandlePowerUpAmountUpdated});
    HandlePowerUpAmountUpdated();
}

void KeepGoingPopup::HandlePowerUpAmountUpdated() {
    const PowerUpData& powerUp = *keepGoingData->PowerUpToUse();
    const int64_t held = Data().GetInventoryItemCount(powerUp.ID());
    parts.powerUpAmountDisplay->SetText(TranslateNumber(held, PNConstants::NUMBER_FORMATTER));
    // The two conditions are exact opposites for whole numbers, so one button shows at a time:
    // with 0 held the buy button, with 1 or more the use button.
    parts.powerUpUseButton->Object().SetActive(held > 0);
    parts.purchasePowerUpUseButton->Object().SetActive(held < 1);
    parts.tryAgainPowerUpLabel->SetText(held > 0 ? keepGoingData->PowerUpMessage().GetStringForAmount(powerUp.Amount())
                                                 : Translate(BUY_MORE_POWER_UPS_MESSAGE_LOCKEY));
}

// Serves both the use and the buy button. What happens depends on the inventory at the time of the
// tap, not on which button was pressed.
void KeepGoingPopup::HandleUsePowerupOption() {
    if (decided) return;
    const PowerUpData& powerUp = *keepGoingData->PowerUpToUse();
    if (!Data().CanUseItem(powerUp.ID())) {
        if (!CanPayForContinue()) {
            // Returns with decided still false, so the player can tap again once the balance
            // suffices.
            Data().TrySatisfyingDesire(HARD_CURRENCY_ID);
            return;
        }
        // The bought item goes through the inventory, so that a purchase and a held item share the
        // steps below: one is added here and then spent by UseItem.
        Data().AddInventoryItems(powerUp.ID(), 1);
        Data().RemoveCurrency(HARD_CURRENCY_ID, Data().QuickContinueCost());
        ConfettiCannonController::Instance()->ShootConfetti();
    }
    ServiceLocator::Get<PNAnalyticsManager>()->SendPowerupUsedEvent(levelReport->WorldID(), levelReport->LevelID(),
                                                                    powerUp.ID());
    Data().UseItem(powerUp.ID());
    Data().AdvanceMetric(PowerUpData::POWER_UP_USED_METRIC);
    KeepGoing(KeepGoingOptions::PowerUp, powerUp.Amount());
}

void KeepGoingPopup::HandleVideoRewardRequest() {
    const auto ads = ServiceLocator::Get<AdManager>();
    if (decided || ads->ShowingAd()) return;
    // Clears the marks of an earlier video, which could otherwise count towards this one.
    video = {};
    ads->ShowRewardedVideo(KEEP_GOING_VIDEO_AD_PLACEMENT, {this, [this] { NoteVideo(&VideoOutcome::rewarded); }},
                           {this, [this] { NoteVideo(&VideoOutcome::closed); }}, {this, PNUtils::HandleVideoError});
}

// Takes a pointer to the flag to set, so both video callbacks can share this code. Each sets its
// own flag and then asks Paid(), so their order doesn't matter. The test of decided covers a
// callback that comes after another choice was made.
void KeepGoingPopup::NoteVideo(bool VideoOutcome::* step) {
    video.*step = true;
    if (video.Paid() && !decided) KeepGoing(KeepGoingOptions::Video, keepGoingData->VideoLimitAdd());
}

// Needs a failed rule and is reached only through offers that require one. The limit is raised
// before the popup closes, while the success callback is handed to ClosePopup, so the caller finds
// the rule already extended.
void KeepGoingPopup::KeepGoing(KeepGoingOptions option, int64_t limitIncrease) {
    decided = true;
    failedCondition->HandleKeepGoing(limitIncrease);
    PlaySFX("sfx/power_up");
    ClosePopup({this, [this, option] { onKeepGoingSuccess(option); }});
}

void KeepGoingPopup::HandleDeclineButton() {
    // The exchange returns the old value, so only the first choice passes, and a decline after a
    // payment is ignored.
    if (!std::exchange(decided, true)) ClosePopup(onDecline);
}

void KeepGoingPopup::PopupClosed() {
    // Mirrors the condition in OfferPowerUp, so a listener is removed exactly when one could have
    // been added. Left in place, it would still point to this popup after it closed.
    if (keepGoingData && keepGoingData->PowerUpToUse()) {
        Data().RemoveInventoryUpdateListener(keepGoingData->PowerUpToUse()->ID(),
                                             {this, &KeepGoingPopup::HandlePowerUpAmountUpdated});
    }
    AnimatedPopup::PopupClosed();
}
