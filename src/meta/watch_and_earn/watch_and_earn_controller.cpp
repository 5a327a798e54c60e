/*
 * Runs the panel that pays currency for watching a video. UpdateUI redraws everything from the
 * saved data and listens to the clock's tick only while no view is available; UpdateTimer then
 * counts down and calls UpdateUI when the wait may be over. A press starts the video, whose
 * outcome comes back in two callbacks: HandleVideoReward pays, and HandleVideoClosed celebrates
 * what was paid. The flag hasEarned links the two.
 */
#include "meta/watch_and_earn/watch_and_earn_controller.h"

#include "app/audio/audio_manager.h"
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "content/core/currency_data_object.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/draw/particle_system.h"
#include "engine/text/text.h"
#include "progression/clock/time_manager.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;
using namespace PNConstants;

namespace {

/// False for a missing reward, and for one in a currency that the game does not have.
bool IsPayable(const PlacementRewardPtr& reward) {
    // The null check comes first, as the reward is dereferenced after it.
    return reward && ServiceLocator::Get<DataManager>()->IsCurrency(reward->RewardType());
}

// Gives an empty text for a reward that could not be paid, so the panel promises nothing. An
// amount of 5 reads as a plus sign, the currency's icon and 5.
std::string PromisedReward() {
    const auto reward = ServiceLocator::Get<AdManager>()->GetRewardForPlacement(WATCH_AND_EARN_PLACEMENT_ID);
    if (!IsPayable(reward)) return {};
    const auto currency = ServiceLocator::Get<DataManager>()->GetCurrencyData(reward->RewardType());
    return Format(WatchAndEarnController::REWARD_DISPLAY_FORMATTER, currency->InlineIcon(), reward->RewardAmount());
}

} // namespace

void WatchAndEarnController::UpdateUI() {
    const auto data = ServiceLocator::Get<DataManager>();
    const bool available = data->IsWatchAndEarnAvaliable();
    parts.noVideosBacking->SetActive(!available);
    parts.avaliableWatchCounter->SetText(TranslateNumber(data->GetAvaliableWatchAndEarns(), NUMBER_FORMATTER));
    parts.rewardAmountDisplay->SetText(PromisedReward());

    Event<float>& tick = ServiceLocator::Get<TimeManager>()->UpdateTick;
    // UpdateUI is called from many places, so the old subscription goes first; otherwise the timer
    // would run several times in each tick.
    tick.RemoveAll(this);
    if (!available) tick.Add(this, &WatchAndEarnController::UpdateTimer);
}

void WatchAndEarnController::UpdateTimer() {
    const auto data = ServiceLocator::Get<DataManager>();
    const int64_t seconds = TimeManager::TimeTillTimeStamp(data->GetWatchAndEarnRefreshTime());
    parts.timerWaitComponent->SetText(PNUtils::CreateTimerString(static_cast<double>(seconds)));
    // If the time has run out but no view is available yet, UpdateUI subscribes again and the next
    // tick makes another try.
    if (seconds == 0 || data->IsWatchAndEarnAvaliable()) UpdateUI();
}

void WatchAndEarnController::HandleWatchButtonSelected() {
    const auto ads = ServiceLocator::Get<AdManager>();
    // A second finger on the button asks for the video that is starting.
    if (ads->ShowingAd()) return;
    // The panel may have been drawn when a view was still available, so this is checked again and
    // the panel redrawn instead of starting a video.
    if (!ServiceLocator::Get<DataManager>()->IsWatchAndEarnAvaliable()) return UpdateUI();
    ads->ShowRewardedVideo(WATCH_AND_EARN_PLACEMENT_ID, {this, &WatchAndEarnController::HandleVideoReward},
                           {this, &WatchAndEarnController::HandleVideoClosed},
                           AdErrorDelegate::Unowned(PNUtils::HandleVideoError));
}

void WatchAndEarnController::HandleVideoReward(PlacementRewardPtr reward) {
    // A reward that cannot be paid does not use up a view either.
    if (!IsPayable(reward)) return;
    const auto data = ServiceLocator::Get<DataManager>();
    data->AddCurrency(reward->RewardType(), reward->RewardAmount());
    // The view is used up before UpdateUI, so that the counter drawn there already leaves it out.
    data->UseWatchAndEarn();
    ServiceLocator::Get<PNAnalyticsManager>()->RegisterEvent(PNAnalyticsManager::WATCH_AND_EARN_EVENT,
                                                             reward->Serialize());
    hasEarned = true;
    UpdateUI();
}

void WatchAndEarnController::HandleVideoClosed() {
    UpdateUI();
    // The flag is cleared as it is read, so a later video that is closed without a reward is not
    // celebrated.
    if (!std::exchange(hasEarned, false)) return;
    parts.celebration->Play();
    PlaySFX("sfx/reward");
}
