#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"
#include "meta/goals/goal_display.h"

class AchievementDisplayController;
class DailyTaskDisplayController;
class RewardDisplay;
class TabController;

/// The daily tasks and the achievements, on a tab each. It opens on the achievements only when one can be claimed.
class TasksAchievementsPopup : public Corvane::AnimatedPopup {
public:
    struct Parts {
        Ref<Text> premiumGemsCounter;
        Ref<TabController> tabController;
        Ref<DailyTaskDisplayController> taskPanel;
        Ref<SceneObject> taskNotificiationIcon;
        Ref<SceneObject> bigRewardIcon;
        Ref<RewardDisplay> prizeDisplay;
        Ref<SceneObject> prizeReceivedMark;
        /// What the strip says before the prize is won, and after.
        Ref<SceneObject> prizeHint;
        Ref<SceneObject> prizeWonHint;
        Ref<AchievementDisplayController> achievementPanel;
        Ref<SceneObject> achievementNotificiationIcon;
    };

    explicit TasksAchievementsPopup(Parts parts) : parts(std::move(parts)) {}

    /// The Go button of any row was pressed.
    Event<Ref<TasksAchievementsPopup>, GoalPtr> OnGoalGoSelected;

    void SetTaskTab();
    void SetAchievementTab();
    void SetTab(Ref<SceneObject> tab);

    /// The first task's; none until the task tab has been shown for a frame.
    Ref<Button> InitialGoButton() const;
    /// The prize for claiming all of the day's tasks.
    const Ref<SceneObject>& BigRewardIcon() const { return parts.bigRewardIcon; }

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;

private:
    void ShowGems(int64_t balance);
    void UpdateClaimables();
    void HandleGoalGo(GoalPtr goal) { OnGoalGoSelected(this, std::move(goal)); }

    Parts parts;
};

Template<TasksAchievementsPopup> TasksAchievementsPopupTemplate();
