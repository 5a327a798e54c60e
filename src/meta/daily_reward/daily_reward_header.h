#pragma once

#include "meta/daily_reward/reward_display.h"

/// The banner of the daily reward popup that announces the reward that is waiting.
class DailyRewardHeader : public Component {
public:
    static constexpr auto DAILY_REWARD_HEADER_LOCKEY = "UI_Message_25";

    DailyRewardHeader(Ref<Text> headerLabel, Ref<RewardDisplay> rewardDisplay)
        : headerLabel(std::move(headerLabel)), rewardDisplay(std::move(rewardDisplay)) {}

    virtual void EnableHeader(const std::shared_ptr<ItemReward>& reward, bool hasDoubled);
    virtual void DisableHeader();

protected:
    const Ref<Text>& HeaderLabel() const { return headerLabel; }

private:
    Ref<Text> headerLabel;
    Ref<RewardDisplay> rewardDisplay;
};

/// The banner that announces the next reward and counts down to it.
class CountdownDailyRewardHeader : public DailyRewardHeader {
public:
    static constexpr auto COUNTDOWN_DAILY_REWARD_HEADER_LOCKEY = "UI_Message_33";

    CountdownDailyRewardHeader(Ref<Text> headerLabel, Ref<RewardDisplay> rewardDisplay, Ref<Text> timerText)
        : DailyRewardHeader(std::move(headerLabel), std::move(rewardDisplay)), timerText(std::move(timerText)) {}

    void EnableHeader(const std::shared_ptr<ItemReward>& reward, bool hasDoubled) override;
    void DisableHeader() override;

private:
    void HandleTick();

    Ref<Text> timerText;
};
