/*
 * Builds the strip of daily task rows and drives its opening and closing animation.
 * BuildTasksProgressBar makes a fixed number of rows and gives them, with an animator, to the
 * controller on the same strip. Setup then decides whether the strip is seen, and
 * ModifyByLevelReport passes a level's results on to the rows.
 */
#include "kitchen/popups/tasks_progress_bar.h"

#include "app/pn_constants.h"
#include "app/ui_kit/kit.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

namespace {

constexpr auto OPEN_PROGRESS_TASK_BAR_TRIGGER = "Open";
constexpr auto CLOSE_PROGRESS_TASK_BAR_TRIGGER = "Close";

Ref<TaskDisplay> BuildRow(kit::Node strip, int number) {
    const kit::Node card = kit::Card(strip, "Task" + std::to_string(number)).Height(170);
    const auto icon = kit::Picture(card, "Picture").Size(76, 76).At(kit::TOP_LEFT, {18, -18});
    // The picture ends at 18 + 76 = 94, so an inset of 106 leaves 12 between it and the name.
    const auto name = kit::Value(card, "Name", kit::STRONG.Sized(28).Left()).Fill({106, 12, 14, 70});
    const auto bar = kit::Bar(card, "Progress").Span(kit::BOTTOM_LEFT, kit::BOTTOM_RIGHT, {20, -66, 20, 26});
    const auto full = kit::Icon(bar, "Check", 64).Named("Full").CentredAt(kit::RIGHT, {-18, 8}).Animated(kit::PULSE);
    // These parts are given by position, so their order must follow the fields of
    // AbstractGoalDisplay::Parts.
    return card->AddComponent<TaskDisplay>(AbstractGoalDisplay::Parts{name, bar, full.Object(), icon});
}

} // namespace

TasksProgressBar::TasksProgressBar(std::vector<Ref<AbstractGoalDisplay>> rows,
                                   Ref<Corvane::AnimatorDriver> animatorDriver)
    : TaskDisplayController({.goalDisplays = std::move(rows)}), animatorDriver(std::move(animatorDriver)) {}

void TasksProgressBar::Setup() {
    TaskDisplayController::Setup();
    // Both conditions must hold: the player has learnt about tasks, and there is at least one
    // today. The object is switched before the trigger is sent, because an animator does not keep
    // its parameters while it is off.
    Object().SetActive(KitchenServices::HasLearnt(KitchenFlags::TASKS) &&
                       !KitchenServices::Data().GetDailyTasks().empty());
    animatorDriver->Trigger(OPEN_PROGRESS_TASK_BAR_TRIGGER);
}

void TasksProgressBar::Cleanup() {
    animatorDriver->Trigger(CLOSE_PROGRESS_TASK_BAR_TRIGGER);
}

void TasksProgressBar::ModifyByLevelReport(const LevelReport& report) {
    for (const auto& row : RowsOfKind<TaskDisplay>()) row->ModifyByLevelReport(report);
}

kit::Part<TasksProgressBar> BuildTasksProgressBar(kit::Node parent) {
    const kit::Node strip = kit::Column(parent, "Tasks", {.spacing = 10}).Width(420);
    const kit::Node heading = kit::Row(strip, "Heading", {.spacing = 10});
    kit::Icon(heading, "Tasks", 64);
    kit::Label(heading, "Success_Tasks", kit::OUTLINED.Sized(38)).Height(64);

    std::vector<Ref<AbstractGoalDisplay>> rows;
    // One row for each possible task, made before the day's tasks are looked at. Counting from 1
    // gives the names Task1, Task2 and so on.
    for (int number = 1; number <= PNConstants::DAILY_TASKS_PER_DAY; ++number) rows.push_back(BuildRow(strip, number));
    return strip->AddComponent<TasksProgressBar>(std::move(rows), Corvane::AddAnimator(strip, "success_tasks"));
}
