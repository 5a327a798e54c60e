#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"
#include "kitchen/popups/video_outcome.h"

class Button;
class CountBar;
class LevelData;
class LevelReport;
class LongRollCounterDisplay;
class TasksProgressBar;
class Text;

/// Celebrates a won level and shows what it pays. It grants nothing: a watched bonus video is only noted in the
/// report, from which the data manager books the rewards afterwards.
class SuccessPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto DOUBLE_CASH_REWARD_PLACEMENT = "DoubleEndOfLevel";
    static constexpr int64_t MIN_RECOMMENDED_STARS = 1;
    static constexpr int64_t MAX_RECOMMENDED_STARS = 3;

    struct Parts {
        Ref<Text> levelNameLabel;
        Ref<TasksProgressBar> tasksProgressBar;
        Ref<LongRollCounterDisplay> softCurrencyAmount;
        Ref<SceneObject> keyRewardObject;
        Ref<Text> keyCount;
        Ref<SceneObject> hardCurrencyRewardObject;
        Ref<Text> hardCurrencyAmount;

        Ref<Corvane::AnimatorDriver> rewardBreakdownBaseAnimation;
        Ref<Text> earnedCurrency;
        Ref<CountBar> dishStarDisplay;
        Ref<Text> tipCurrency;
        Ref<CountBar> tipStarDisplay;
        /// The coins among the level's own rewards, so that the lines add up to the total. Hidden when there are none.
        Ref<SceneObject> prizeLine;
        Ref<Text> prizeAmount;

        /// On the bonus line, which starts hidden.
        Ref<Corvane::AnimatorDriver> adRewardDisplay;
        Ref<Text> adRewardAmount;
        Ref<Button> levelAdRewardButton;
        Ref<Text> levelAdRewardLabel;
    };

    explicit SuccessPopup(Parts parts) : parts(std::move(parts)) {}

    void Initialize(std::shared_ptr<LevelReport> levelReport, Action onContinueSelected);
    void HandleRewardDoubleSelected();
    void HandleContinueButton();
    /// A player who closes the game here keeps the win: it is booked as Continue books it, without waiting for a
    /// frame, which will not come. Leaving it for a while (a pause) changes nothing.
    void QuitStep() override;

private:
    void ShowRewards();
    void ShowBreakdown();
    void OfferBonus();
    void Celebrate();
    void RollTotal(float seconds);
    void HandleCurrencyReward();
    void HandleVideoClosed();
    void RevealBonusOncePaid();
    void Continue();

    Parts parts;
    Action continueSelectedCallback;
    std::shared_ptr<LevelReport> successfulLevelReport;
    std::shared_ptr<LevelData> level;
    int64_t currentSoftCurrencyRewardAmount = 0;
    VideoOutcome video;
    bool leaving = false;
};

Template<SuccessPopup> SuccessPopupTemplate();
