/*
 * Gives out the rewards of a stored week one at a time, with a cooldown between them. The week and
 * the index into it live in playerData, and both getters replace a used-up week before they
 * answer. Collecting opens a gift box, and only its claim callback moves the index, restarts the
 * cooldown and saves.
 */
#include "progression/data_manager.h"

#include "framework/popups/popup_manager.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "progression/clock/date_utils.h"
#include "progression/clock/time_manager.h"
#include "progression/loading/game_content.h"
#include "progression/player/player_data.h"
#include "progression/rewards/item_reward.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;

namespace {

/// Set once the first week, which has rewards of its own, has been handed out.
constexpr auto INITIAL_DAILY_REWARD_WEEK = "initialDailyRewardWeek";
constexpr auto DAILY_REWARD_TUTORIAL_FLAG = "DailyRewardTutorial";
constexpr auto DAILY_REWARD_REMINDER_NOTIFICATION = "dailyRewardNotification";

// Receives the outcome of the request made in HandleDailyRewardCollected. Without permission, or
// without data for the reminder, nothing is scheduled.
void ScheduleReminder(bool notificationsEnabled) {
    if (!notificationsEnabled) return;
    const auto notifications = ServiceLocator::Get<NotificationManager>();
    if (const auto reminder = notifications->GetNotificationData(DAILY_REWARD_REMINDER_NOTIFICATION)) {
        notifications->SetNotification(*reminder);
    }
}

} // namespace

DataManager::List<ItemReward> DataManager::GetCurrentDailyRewardWeek() {
    RenewUsedUpWeek();
    return playerData->currentRewardWeek;
}

int DataManager::GetCurrentDailyRewardIndex() {
    RenewUsedUpWeek();
    return playerData->dailyRewardWeekIndex;
}

// An elapsed time exactly equal to the cooldown already counts as available.
bool DataManager::IsDailyRewardAvaliable() const {
    return TimeManager::TimeSinceTimeStamp(playerData->lastDailyRewardTime) >= DailyRewardCooldown();
}

// Goes below zero once the cooldown is over: a cooldown of 100 with 130 elapsed gives -30. Both
// sides become double first, so the subtraction cannot overflow an integer.
float DataManager::GetTimeTillNextDailyReward() const {
    return float(double(DailyRewardCooldown()) -
                 double(TimeManager::TimeSinceTimeStamp(playerData->lastDailyRewardTime)));
}

void DataManager::CollectDailyReward(bool didDouble, Action collectedCallback) {
    // This call has renewed a used-up week, so the index fetched further down fits this copy.
    const List<ItemReward> week = GetCurrentDailyRewardWeek();
    const auto giftBox =
        week.empty()
            ? nullptr
            : ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup<GiftBoxPopup>(GiftBoxPopup::GIFT_BOX_POPUP_ID);
    // With an empty week or no popup nothing is claimed, and index and cooldown stay as they are.
    if (!giftBox) return;

    const auto& reward = week[GetCurrentDailyRewardIndex()];
    // The reward is captured by value because the local week is gone once this function returns.
    const auto handleClaimed = [this, reward, didDouble, collectedCallback] {
        // The index may now equal the length of the week. After the third of three rewards it is
        // 3, and the next getter starts a new week.
        ++playerData->dailyRewardWeekIndex;
        playerData->lastDailyRewardTime = DateUtils::UnixTime();
        Save();
        OnDailyRewardCollected(reward, didDouble);
        collectedCallback();
        if (HasPlayerFlag(DAILY_REWARD_TUTORIAL_FLAG)) HandleDailyRewardCollected();
    };
    giftBox->ShowReward(reward, didDouble, {this, handleClaimed});
}

void DataManager::HandleDailyRewardCollected() {
    // When notifications are already on, this answers at once.
    ServiceLocator::Get<NotificationManager>()->SetNotificationState(true, {this, ScheduleReminder});
}

void DataManager::InitializeDailyRewards() {
    if (playerData->currentRewardWeek.empty()) CreateNewDailyRewardSchedule();
}

void DataManager::CreateNewDailyRewardSchedule() {
    const bool isFirstWeek = !HasPlayerFlag(INITIAL_DAILY_REWARD_WEEK);
    if (isFirstWeek) SetPlayerFlag(INITIAL_DAILY_REWARD_WEEK);
    playerData->dailyRewardWeekIndex = 0;
    playerData->currentRewardWeek.clear();
    for (const auto& day : isFirstWeek ? content->initialDailyRewardWeek : content->dailyRewardListing) {
        playerData->currentRewardWeek.push_back(ItemReward::DeserializeReward(day));
    }
    Save();
}

// The shorter of the fixed length and the stored list counts, so a short list ends early. An empty
// list has length 0 and is renewed whatever the index.
void DataManager::RenewUsedUpWeek() {
    const int length = std::min(DAILY_REWARD_WEEK_LENGTH, int(playerData->currentRewardWeek.size()));
    const int index = playerData->dailyRewardWeekIndex;
    if (index < 0 || index >= length) CreateNewDailyRewardSchedule();
}
