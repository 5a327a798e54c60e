#pragma once

#include "app/ui_kit/part.h"
#include "meta/goals/goal_display_controller.h"

/// Rows for a column that is 1100 pixels wide or more.
Template<CollectableTaskDisplay> TaskRowTemplate();
Template<CollectableAchievementDisplay> AchievementRowTemplate();

/// Both scroll vertically. Give them a size, or let them grow.
kit::Part<AchievementDisplayController> BuildAchievementList(kit::Node parent, std::string name);
kit::Part<DailyTaskDisplayController> BuildDailyTaskList(kit::Node parent, std::string name, Ref<Text> timeTillNextDay,
                                                         Template<Corvane::Popup> dailyTasksCompletedPopupTemplate);
