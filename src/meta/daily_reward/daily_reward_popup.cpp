/*
 * Runs the daily reward popup in two states, Collect and Wait, which UpdateUI works out afresh
 * from DataManager on opening, after a collection, and when a video pays out or closes. A watched
 * video just sets hasDoubledReward in this popup. The claim passes that flag to DataManager, whose
 * callback clears it and redraws.
 */
#include "meta/daily_reward/daily_reward_popup.h"

#include "app/pn_utils.h"
#include "content/core/translation.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "meta/daily_reward/daily_reward_header.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;

namespace {

constexpr int WEEK_LENGTH = DataManager::DAILY_REWARD_WEEK_LENGTH;

} // namespace

void DailyRewardPopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AnimatedPopup::OnPopupWillOpen(manager);
    UpdateUI();
}

void DailyRewardPopup::UpdateUI() {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto week = data->GetCurrentDailyRewardWeek();
    const bool canCollect = data->IsDailyRewardAvaliable() && !week.empty();
    // Has to be set before UpdateCells, because GetTodayIndex reads it to place today and
    // tomorrow.
    currentState = canCollect ? RewardState::Collect : RewardState::Wait;

    UpdateCells();
    // Both go off first, so at most one banner ends up on and the countdown stops listening to the
    // tick. An empty week leaves both off.
    parts.claimHeader->DisableHeader();
    parts.waitHeader->DisableHeader();
    if (!week.empty()) {
        const auto& header = canCollect ? parts.claimHeader : parts.waitHeader;
        header->EnableHeader(week[data->GetCurrentDailyRewardIndex()], hasDoubledReward);
    }
    parts.doubleRewardButton->SetInteractable(canCollect && !hasDoubledReward);
    parts.claimRewardButton->SetInteractable(canCollect);
}

void DailyRewardPopup::UpdateCells() {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto week = data->GetCurrentDailyRewardWeek();
    const int next = data->GetCurrentDailyRewardIndex();
    const auto& cells = parts.dailyRewardDisplays;
    if (std::ssize(week) != WEEK_LENGTH || std::ssize(cells) != WEEK_LENGTH) {
        Log::Error("Current reward weeka nd daily reward displays are not the correct length. Should both be size: {0}",
                   WEEK_LENGTH);
    }

    // A wrong length is logged but does not stop the update. With 5 rewards and 7 cells, cells 5
    // and 6 are switched off; rewards beyond the last cell are not shown.
    for (int day = 0; day < std::ssize(cells); ++day) {
        cells[day]->Object().SetActive(day < std::ssize(week));
        if (day >= std::ssize(week)) continue;
        using enum DailyRewardDisplay::DailyRewardWeekLocations;
        const auto location = day == GetTodayIndex(next)      ? Today
                              : day == GetTomorrowIndex(next) ? Tomorrow
                                                              : AnotherDay;
        cells[day]->SetupDailyRewardCell(week[day], location, day < next, hasDoubledReward);
    }
}

int DailyRewardPopup::GetTodayIndex(int next) const {
    // In Wait, next already points past today's reward. With next at 3, today is 2 and tomorrow 3,
    // against 3 and 4 in Collect. Adding WEEK_LENGTH before the remainder keeps a next of 0 from
    // giving -1; it wraps to the last day.
    return currentState == RewardState::Collect ? next : (next + WEEK_LENGTH - 1) % WEEK_LENGTH;
}

int DailyRewardPopup::GetTomorrowIndex(int next) const {
    return (GetTodayIndex(next) + 1) % WEEK_LENGTH;
}

void DailyRewardPopup::HandleClaimButton() {
    if (currentState == RewardState::Wait) return ClosePopup();
    // Further presses are ignored until HandleRewardCollected clears the flag, so one reward is
    // not requested twice.
    if (std::exchange(isCollecting, true)) return;
    ServiceLocator::Get<DataManager>()->CollectDailyReward(hasDoubledReward,
                                                           {this, &DailyRewardPopup::HandleRewardCollected});
}

void DailyRewardPopup::HandleRewardCollected() {
    isCollecting = false;
    // Cleared before UpdateUI, which reads it, so the doubling counts for one claim and the next
    // reward starts undoubled.
    hasDoubledReward = false;
    UpdateUI();
}

void DailyRewardPopup::HandleDoubleButton() {
    const auto ads = ServiceLocator::Get<AdManager>();
    // A second finger on the button asks for the video that is starting.
    if (isCollecting || ads->ShowingAd()) return;
    if (hasDoubledReward) return PNUtils::ShowErrorPopup(Translate(DAILY_DOUBLE_ERROR_LOCKEY));

    if (!ads->HasAdReadyForPlacement(DOUBLE_DAILY_REWARD_PLACEMENT)) {
        return PNUtils::ShowErrorPopup(Translate(NO_AD_BODY_LOCKEY));
    }
    // The doubling hangs on the reward callback alone. The close callback just refreshes the
    // popup, so a video closed without a reward leaves the amount as it was.
    ads->ShowRewardedVideo(DOUBLE_DAILY_REWARD_PLACEMENT, {this, &DailyRewardPopup::HandleVideoReward},
                           {this, &DailyRewardPopup::HandleRewardVideoClosed},
                           AdErrorDelegate::Unowned(PNUtils::HandleVideoError));
}

void DailyRewardPopup::HandleVideoReward() {
    hasDoubledReward = true;
    UpdateUI();
}
