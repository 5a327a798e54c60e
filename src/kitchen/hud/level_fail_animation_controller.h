#pragma once

#include "framework/popups/animated_popup.h"

class AbstractRuleInstance;
class Canvas;
class Image;
class KeepGoingData;
class Text;
class TutorialHighlight;

/// The card that names a broken restriction. It belongs to the kitchen scene and is shown in place, not by the popup
/// service.
class KitchenFailStatePopup : public Corvane::AnimatedPopup {
public:
    KitchenFailStatePopup(Ref<Text> failureDescription, Ref<Image> failureIcon)
        : failureDescription(std::move(failureDescription)), failureIcon(std::move(failureIcon)) {}

    void SetupFailStatePopup(const KeepGoingData& failure);

private:
    Ref<Text> failureDescription;
    Ref<Image> failureIcon;
};

/// Shows why a level was lost, before the continue is offered.
class LevelFailAnimationController : public Component {
public:
    struct Parts {
        Ref<Corvane::AnimatorDriver> currencyGoalBar;
        Ref<Corvane::AnimatorDriver> serviceGoalBar;
        Ref<KitchenFailStatePopup> failPopup;
        Ref<TutorialHighlight> failHighlight;
        Ref<Canvas> kitchenUICanvas;
    };

    explicit LevelFailAnimationController(Parts parts) : parts(std::move(parts)) {}

    /// Shakes the goal's bar. A goal without one calls back at once.
    void PlayMissedGoalAnimations(const AbstractRuleInstance& missedGoal, Action onComplete);
    /// The item's position is the middle of its station. Without an item there is only the card.
    void PlayFailedRestriction(Ref<SceneObject> highlightedItem, const AbstractRuleInstance& failedRestriction,
                               Action onAnimationComplete);

private:
    void Aim(const SceneObject& item, const std::string& ruleType) const;
    Routine ShowFailure(bool withHighlight, bool withCard, Action onComplete);

    Parts parts;
};
