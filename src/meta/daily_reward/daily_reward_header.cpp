/*
 * Fills the banners of the daily reward popup and switches them on and off. The countdown banner
 * builds on the plain one: it lets the base show the reward, replaces the title with its own, and
 * then follows the time manager's tick until it is disabled.
 */
#include "meta/daily_reward/daily_reward_header.h"

#include <algorithm>

#include "app/pn_utils.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "progression/clock/time_manager.h"
#include "progression/data_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;

void DailyRewardHeader::EnableHeader(const std::shared_ptr<ItemReward>& reward, bool hasDoubled) {
    Object().SetActive(true);
    headerLabel->SetText(Format(Translate(DAILY_REWARD_HEADER_LOCKEY), reward->GetBonusTitle()));
    rewardDisplay->DisplayReward(reward, hasDoubled);
}

void DailyRewardHeader::DisableHeader() {
    Object().SetActive(false);
}

void CountdownDailyRewardHeader::EnableHeader(const std::shared_ptr<ItemReward>& reward, bool hasDoubled) {
    DailyRewardHeader::EnableHeader(reward, hasDoubled);
    HeaderLabel()->SetText(Format(Translate(COUNTDOWN_DAILY_REWARD_HEADER_LOCKEY), reward->GetBonusTitle()));

    Event<float>& tick = ServiceLocator::Get<TimeManager>()->UpdateTick;
    // Removing first keeps a single subscription when the banner is enabled again without being
    // disabled. The direct HandleTick call below fills the timer at once instead of at the next
    // tick.
    tick.RemoveAll(this);
    tick.Add(this, &CountdownDailyRewardHeader::HandleTick);
    HandleTick();
}

void CountdownDailyRewardHeader::DisableHeader() {
    DailyRewardHeader::DisableHeader();
    ServiceLocator::Get<TimeManager>()->UpdateTick.RemoveAll(this);
}

void CountdownDailyRewardHeader::HandleTick() {
    const float seconds = ServiceLocator::Get<DataManager>()->GetTimeTillNextDailyReward();
    // The clamp keeps a negative remainder off the screen: -2.5 seconds is shown as 0.
    timerText->SetText(PNUtils::CreateTimerString(std::max(0.0f, seconds)));
}
