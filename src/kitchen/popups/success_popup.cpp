/*
 * Presents the pay of a won level and, for a watched video, a bonus on top. Initialize finds the
 * level, computes the total and fills in the breakdown, and animation events later set the counter
 * rolling. The running total is shared: the bonus is added to it, and each roll reads it when it
 * starts. The bonus is revealed only when the video's outcome counts as paid, checked after both
 * its reward and its closing. The continue button and a quitting game both leave through Continue.
 */
#include "kitchen/popups/success_popup.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/core/token_type.h"
#include "content/core/translation.h"
#include "content/power_ups/power_up_data.h"
#include "content/rules/level_report.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "engine/core/format.h"
#include "engine/core/saturating.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "framework/effects/particle_effects.h"
#include "framework/widgets/displays.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/popups/tasks_progress_bar.h"
#include "meta/displays/long_roll_counter_display.h"
#include "progression/data_manager.h"
#include "progression/rewards/currency_reward.h"
#include "progression/rewards/token_reward.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;
using KitchenServices::Data;

namespace {

// Raised by the breakdown's animation, while the next one comes from the bonus line's. Each name
// has to match its animation, or that roll never starts.
constexpr auto REVEAL_CASH_BREAKDOWN_EVENT = "RevealCashBreakdown";
constexpr auto REVEAL_AD_BREAKDOWN_EVENT = "RevealAdsBreakdown";
constexpr float SOFT_CURRENCY_BASE_COUNTUP_TIME = 1;
constexpr float AD_REWARD_ADDITION_ROLL_TIME = 0.5f;

// Sums of the reward kinds that have a place of their own in the popup.
struct ShownRewards {
    int64_t coins = 0;
    int64_t gems = 0;
    int64_t keys = 0;
};

// Adds up rewards of the same kind and passes over those the popup has no place for, such as
// tokens other than keys. Rewards of 50 coins, 30 coins, 2 gems and 1 key give 80, 2 and 1.
ShownRewards Tally(const RewardList& rewards) {
    ShownRewards shown;
    for (const auto& reward : rewards) {
        const int64_t count = reward->GetRewardCountValue();
        if (const auto token = std::dynamic_pointer_cast<TokenReward>(reward)) {
            if (token->RewardTokenType() == TokenType::Key) shown.keys += count;
        } else if (std::dynamic_pointer_cast<CurrencyReward>(reward)) {
            if (reward->GetRewardID() == PNConstants::SOFT_CURRENCY_ID) shown.coins += count;
            if (reward->GetRewardID() == PNConstants::HARD_CURRENCY_ID) shown.gems += count;
        }
    }
    return shown;
}

std::string CoinText(int64_t amount) {
    return PNUtils::CreateSingleCurrencyString({PNConstants::SOFT_CURRENCY_ID, amount});
}

/// Each ingredient that is due for an upgrade costs a star.
int64_t DishStars(const LevelReport& report) {
    constexpr int64_t MOST = SuccessPopup::MAX_RECOMMENDED_STARS;
    // With double coins enabled the dish gets full stars, whatever upgrades are due.
    if (std::ranges::count(report.EnabledPowerUps(), PowerUpData::DOUBLE_COINS) > 0) return MOST;
    const auto due =
        Data().CurrentWorld()->GetRecommendedIngredients(PNConstants::DEFAULT_RECOMMENDED_INGREDIENT_AMOUNT);
    // Never drops below one star: with 0, 1 or 2 ingredients due the result is 3, 2 or 1, and with
    // 4 due the -1 is raised to 1.
    return std::max<int64_t>(MOST - std::ssize(due), SuccessPopup::MIN_RECOMMENDED_STARS);
}

int64_t TipStars(const LevelReport& report) {
    // Uses the patience tier's numeric value, so renumbering that enum changes the stars. Two
    // power-ups and a tier of value 2 make 4, which is capped at 3. Unlike the dish stars, this
    // has no lower bound.
    const int64_t stars = std::ssize(report.EnabledPowerUps()) + static_cast<int64_t>(report.GetDominantPatienceTier());
    return std::min(stars, SuccessPopup::MAX_RECOMMENDED_STARS);
}

} // namespace

void SuccessPopup::Initialize(std::shared_ptr<LevelReport> levelReport, Action onContinueSelected) {
    successfulLevelReport = std::move(levelReport);
    continueSelectedCallback = std::move(onContinueSelected);
    // Has to come before the steps below, which read the level's rewards and bonus.
    level = Data().CurrentWorld()->GetLevelByID(successfulLevelReport->LevelID());
    parts.levelNameLabel->SetText(level->DisplayName());

    // Sets the running total, which the later rolls and the bonus are based on.
    ShowRewards();
    ShowBreakdown();
    OfferBonus();
    parts.tasksProgressBar->Setup();
    parts.tasksProgressBar->ModifyByLevelReport(*successfulLevelReport);
    // Confetti waits until the popup has finished opening.
    OnOpenComplete.Add(this, &SuccessPopup::Celebrate);
    PlaySFX("sfx/level_won");
}

void SuccessPopup::ShowRewards() {
    const ShownRewards rewards = Tally(level->FirstCompleteRewards());
    // The total joins the level's own coin rewards with what was earned in play: 100 and 250 show
    // as 350. The addition saturates, so huge amounts stop at the limit instead of wrapping round.
    currentSoftCurrencyRewardAmount = SaturatingAdd(
        rewards.coins, PNUtils::ConsolidateSoftCurrencyRewards(successfulLevelReport->LevelCurrencyGained()));
    parts.softCurrencyAmount->ForceUpdateDisplayAmount(currentSoftCurrencyRewardAmount);
    parts.prizeLine->SetActive(rewards.coins > 0);
    parts.prizeAmount->SetText(CoinText(rewards.coins));

    parts.hardCurrencyRewardObject->SetActive(rewards.gems > 0);
    parts.hardCurrencyAmount->SetText(TranslateNumber(rewards.gems, PNConstants::CURRENCY_FORMATTER));
    parts.keyRewardObject->SetActive(rewards.keys > 0);
    parts.keyCount->SetText(FormatNumber(rewards.keys));
}

void SuccessPopup::ShowBreakdown() {
    const LevelReport& report = *successfulLevelReport;
    parts.earnedCurrency->SetText(CoinText(ValueOr(report.LevelCurrencyGained(), CustomerInstance::BASE_REWARD_KEY)));
    parts.tipCurrency->SetText(CoinText(ValueOr(report.LevelCurrencyGained(), CustomerInstance::TIP_REWARD_KEY)));
    parts.dishStarDisplay->SetCount(DishStars(report));
    parts.tipStarDisplay->SetCount(TipStars(report));
    // Reads the total when the event fires, not now, so a bonus added in the meantime is included.
    parts.rewardBreakdownBaseAnimation->AddOneShotEvent(REVEAL_CASH_BREAKDOWN_EVENT,
                                                        {this, [this] { RollTotal(SOFT_CURRENCY_BASE_COUNTUP_TIME); }});
}

void SuccessPopup::OfferBonus() {
    const LevelAdBonusData& bonus = level->SuccessAdBonus();
    // Needs both a level that allows a bonus and an ad ready for the same placement that the
    // button later plays.
    parts.levelAdRewardButton->Object().SetActive(
        bonus.BonusType() != LevelAdBonusData::AdBonusType::AdDisabled &&
        ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(DOUBLE_CASH_REWARD_PLACEMENT));
    parts.levelAdRewardLabel->SetText(bonus.GetBonusButtonString());
}

void SuccessPopup::Celebrate() {
    // Takes itself off the event, so the confetti is shot for the first opening only.
    OnOpenComplete.Remove(this, &SuccessPopup::Celebrate);
    ConfettiCannonController::Instance()->ShootConfetti();
}

void SuccessPopup::RollTotal(float seconds) {
    parts.softCurrencyAmount->UpdateCurrencyDisplay(currentSoftCurrencyRewardAmount, seconds);
}

void SuccessPopup::HandleRewardDoubleSelected() {
    const auto ads = ServiceLocator::Get<AdManager>();
    // Ignores taps while another ad is showing or once the player is leaving.
    if (leaving || ads->ShowingAd()) return;
    video = {};
    ads->ShowRewardedVideo(DOUBLE_CASH_REWARD_PLACEMENT, {this, &SuccessPopup::HandleCurrencyReward},
                           {this, &SuccessPopup::HandleVideoClosed}, {this, PNUtils::HandleVideoError});
}

void SuccessPopup::HandleCurrencyReward() {
    // The flag in the report doubles as the guard: a repeated reward callback stops here, so the
    // bonus is added only once.
    if (std::exchange(successfulLevelReport->didDoubleCash, true)) return;
    // Computed from the total before the bonus is added. If it comes to 350 on a total of 350, the
    // counter goes on to 700.
    const int64_t bonus = level->SuccessAdBonus().CalculateBonus(currentSoftCurrencyRewardAmount);
    currentSoftCurrencyRewardAmount += bonus;
    parts.adRewardAmount->SetText(CoinText(bonus));
    parts.levelAdRewardButton->SetInteractable(false);
    video.rewarded = true;
    // Comes last because it may reveal the bonus at once, if the video has already closed, and
    // then needs the new total and text in place.
    RevealBonusOncePaid();
}

void SuccessPopup::HandleVideoClosed() {
    video.closed = true;
    RevealBonusOncePaid();
}

void SuccessPopup::RevealBonusOncePaid() {
    // Called after the reward and after the closing, so it works whichever comes first.
    if (!video.Paid()) return;
    RollTotal(AD_REWARD_ADDITION_ROLL_TIME);
    parts.adRewardDisplay->Object().SetActive(true);
    parts.adRewardDisplay->AddOneShotEvent(REVEAL_AD_BREAKDOWN_EVENT,
                                           {this, [this] { RollTotal(AD_REWARD_ADDITION_ROLL_TIME); }});
    ConfettiCannonController::Instance()->ShootConfetti();
}

void SuccessPopup::HandleContinueButton() {
    // Set before the closing starts, so that no video can be started meanwhile and QuitStep does
    // not run Continue a second time.
    leaving = true;
    ClosePopup({this, [this] { Continue(); }});
}

void SuccessPopup::QuitStep() {
    // Calls Continue directly instead of through ClosePopup, and does nothing if the player is
    // already leaving.
    if (!std::exchange(leaving, true)) Continue();
}

void SuccessPopup::Continue() {
    // Undoes the setup from Initialize before the caller takes over.
    parts.tasksProgressBar->Cleanup();
    continueSelectedCallback();
}
