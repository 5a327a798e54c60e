#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"
#include "kitchen/kitchen_fwd.h"

class SkeletonGraphic;
class Text;

/// The mentor, who points at the level's goals.
class LevelGoalsSkeletonAnimation : public Component {
public:
    explicit LevelGoalsSkeletonAnimation(Ref<SkeletonGraphic> characterSkeleton)
        : characterSkeleton(std::move(characterSkeleton)) {}

    void PlayIntroAnimation();
    void PlayOutroAnimation();

private:
    Ref<SkeletonGraphic> characterSkeleton;
};

/// Tells the player what the level asks for. It closes by itself after a moment, or at a tap.
class LevelGoalsPopup : public Corvane::AnimatedPopup {
public:
    /// Its object starts hidden.
    struct Panel {
        Ref<SceneObject> object;
        Ref<Text> description;
        Ref<Text> body = {};
    };
    struct Parts {
        Ref<LevelGoalsSkeletonAnimation> levelGoalsSkeletonAnimation;
        Panel goalPanel;
        Panel limitPanel;
        Panel restrictionPanel;
        Ref<SceneObject> burnRestrictionImage;
        Ref<SceneObject> trashRestrictionImage;
        Ref<SceneObject> walkoutRestrictionImage;
    };

    explicit LevelGoalsPopup(Parts parts) : parts(std::move(parts)) {}

    /// The callback runs as the popup begins to close.
    void Setup(const std::vector<RulePtr>& rules, Action onClosing);
    void HandleGoalPreviewCompletion();

    static std::string FormatGoalValue(const std::string& ruleInlineIcon, int64_t valueToBeFormatted);

private:
    void ShowRule(const AbstractRuleInstance& rule);

    Parts parts;
    Action closeCallback;
    bool previewOver = false;
};

Template<LevelGoalsPopup> LevelGoalsPopupTemplate();
