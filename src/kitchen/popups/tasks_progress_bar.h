#pragma once

#include "app/ui_kit/part.h"
#include "framework/animation/animator_driver.h"
#include "meta/goals/goal_display_controller.h"

/// Today's tasks beside the success popup, with what the level is about to add to them. It stays hidden until the
/// player has tasks.
class TasksProgressBar : public TaskDisplayController {
public:
    TasksProgressBar(std::vector<Ref<AbstractGoalDisplay>> rows, Ref<Corvane::AnimatorDriver> animatorDriver);

    void Setup() override;
    void Cleanup() override;
    void ModifyByLevelReport(const LevelReport& report);

private:
    Ref<Corvane::AnimatorDriver> animatorDriver;
};

kit::Part<TasksProgressBar> BuildTasksProgressBar(kit::Node parent);
