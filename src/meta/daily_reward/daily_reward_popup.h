#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class Button;
class DailyRewardDisplay;
class DailyRewardHeader;

/// The week of daily rewards. It offers today's, which a video doubles, or counts down to the next. The reward itself
/// is handed over in a gift box on top of it. Closing it before the claim loses the doubling.
class DailyRewardPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto DOUBLE_DAILY_REWARD_PLACEMENT = "DoubleDailyReward";
    static constexpr auto NO_AD_BODY_LOCKEY = "UI_Message_22";
    static constexpr auto DAILY_DOUBLE_ERROR_LOCKEY = "UI_Message_62";

    enum class RewardState { Collect, Wait };

    struct Parts {
        Ref<DailyRewardHeader> claimHeader;
        Ref<DailyRewardHeader> waitHeader;
        /// In the order of the week.
        std::vector<Ref<DailyRewardDisplay>> dailyRewardDisplays;
        Ref<Button> doubleRewardButton;
        Ref<Button> claimRewardButton;
    };

    explicit DailyRewardPopup(Parts parts) : parts(std::move(parts)) {}

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;
    void HandleClaimButton();
    void HandleDoubleButton();

private:
    void UpdateUI();
    void UpdateCells();
    /// Both take the index of the next reward to collect.
    int GetTodayIndex(int next) const;
    int GetTomorrowIndex(int next) const;
    void HandleRewardCollected();
    void HandleVideoReward();
    void HandleRewardVideoClosed() { UpdateUI(); }

    Parts parts;
    RewardState currentState = RewardState::Wait;
    bool hasDoubledReward = false;
    /// From the claim until its gift box has closed.
    bool isCollecting = false;
};

Template<DailyRewardPopup> DailyRewardPopupTemplate();
