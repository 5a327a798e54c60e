#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class RewardDisplay;

/// Shows the prize for all of the day's tasks, and grants it.
class DailyTasksCompletedPopup : public Corvane::AnimatedPopup {
public:
    explicit DailyTasksCompletedPopup(Ref<RewardDisplay> rewardDisplay) : rewardDisplay(std::move(rewardDisplay)) {}

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;
    /// Only the first press counts.
    void HandleDailyTaskPrizeClaimed();

private:
    Ref<RewardDisplay> rewardDisplay;
    bool hasClaimed = false;
};

Template<DailyTasksCompletedPopup> DailyTasksCompletedPopupTemplate();
