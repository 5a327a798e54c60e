#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"
#include "kitchen/kitchen_fwd.h"
#include "kitchen/popups/keep_going_options.h"
#include "kitchen/popups/video_outcome.h"

class AbstractPowerUpDisplay;
class Button;
class GoalProgress;
class Image;
class KeepGoingData;
class KeepGoingTextData;
class LevelReport;
class Text;

/// Offers to go on with a lost level: for a power-up, bought on the spot if need be, or, once a level and only after
/// a missed goal, for a video. Going on raises the failed rule's target. Exactly one of its two callbacks runs.
class KeepGoingPopup : public Corvane::AnimatedPopup {
public:
    using KeepGoingSuccessDelegate = Callback<KeepGoingOptions>;

    static constexpr auto KEEP_GOING_VIDEO_AD_PLACEMENT = "Game_Over";

    /// The objects start hidden.
    struct Parts {
        Ref<GoalProgress> goalProgressDisplay;
        Ref<SceneObject> failureObjectDisplay;
        Ref<Image> failureIcon;
        Ref<Text> caption;
        Ref<SceneObject> tipsPanel;
        Ref<Text> tipText;

        Ref<SceneObject> videoAdObject;
        Ref<Button> watchVideoButton;
        Ref<Text> watchVideoLabel;

        Ref<SceneObject> powerUpObject;
        Ref<AbstractPowerUpDisplay> powerUpDisplay;
        Ref<Text> powerUpName;
        Ref<Text> powerUpAmountDisplay;
        Ref<Text> tryAgainPowerUpLabel;
        Ref<Button> powerUpUseButton;
        Ref<Button> purchasePowerUpUseButton;
        Ref<Text> purchasePowerupCostLabel;
    };

    explicit KeepGoingPopup(Parts parts) : parts(std::move(parts)) {}

    /// Either rule may be missing. Without a failed condition, or a record for it, the player can only decline.
    void Initialize(std::shared_ptr<LevelReport> ongoingLevelReport, RulePtr failedRule, RulePtr victoryRule,
                    bool hasUsedVideo, KeepGoingSuccessDelegate onKeepGoing, Action onDeclined);

    void HandleVideoRewardRequest();
    void HandleUsePowerupOption();
    void HandleDeclineButton();

    const Ref<Button>& PowerUpUseButton() const { return parts.powerUpUseButton; }
    const Ref<Button>& PurchasePowerUpUseButton() const { return parts.purchasePowerUpUseButton; }
    const std::shared_ptr<LevelReport>& FailedLevelReport() const { return levelReport; }

    void PopupClosed() override;

private:
    void ShowRestriction();
    void ShowMissedGoal(const AbstractRuleInstance& goal);
    void ShowTexts(const KeepGoingTextData& texts);
    void OfferVideo(bool hasUsedVideo);
    void OfferPowerUp();
    void HandlePowerUpAmountUpdated();
    void NoteVideo(bool VideoOutcome::* step);
    void KeepGoing(KeepGoingOptions option, int64_t limitIncrease);

    Parts parts;
    KeepGoingSuccessDelegate onKeepGoingSuccess;
    Action onDecline;
    RulePtr failedCondition;
    std::shared_ptr<KeepGoingData> keepGoingData;
    std::shared_ptr<LevelReport> levelReport;
    VideoOutcome video;
    /// The buttons stay in view while the popup closes.
    bool decided = false;
};

Template<KeepGoingPopup> KeepGoingPopupTemplate();
