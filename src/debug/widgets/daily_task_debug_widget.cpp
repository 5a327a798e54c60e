/*
 * Lists the day's tasks in a fixed set of rows and keeps their progress up to date. The widget
 * deals the tasks out to the rows, and each row subscribes to its own task. A press travels from
 * the row's event to the widget, which completes the task. New tasks come back through the data
 * manager's event, which fills the rows again.
 */
#include "debug/widgets/daily_task_debug_widget.h"

#include "app/ui_kit/pictures.h"
#include "content/goals/goal_data.h"
#include "engine/text/text.h"
#include "progression/data_manager.h"
#include "progression/goals/task_instance.h"

void DailyTaskDebugButton::DisplayTask(std::shared_ptr<TaskInstance> task) {
    // Has to come before the assignment, since Unfollow works on the task still held; otherwise
    // the old task would keep updating this row.
    Unfollow();
    taskInstance = std::move(task);
    if (!taskInstance) return;
    taskInstance->OnTrackedValueUpdate.Add(this, &DailyTaskDebugButton::HandleProgress);
    // Fills in the progress at once, without waiting for the first update. The argument is
    // ignored, as the handler reads the task itself.
    HandleProgress(0);

    const AbstractGoalData& goal = *taskInstance->GoalData();
    // The name serves as a format with the target as its argument, so "Serve {0}" with a target of
    // 20 reads "Serve 20".
    parts.displayNameText->SetText(Format(goal.DisplayName(), goal.TargetAmount()));
    if (goal.GoalIcon()) kit::Show(parts.imageIcon, *goal.GoalIcon());
}

void DailyTaskDebugButton::HandleCompleteButton() {
    if (taskInstance) OnDailyTaskCompletedButtonPressedEvent(taskInstance);
}

void DailyTaskDebugButton::DestroyStep() {
    Unfollow();
}

void DailyTaskDebugButton::HandleProgress(float) {
    const int64_t target = taskInstance->GoalData()->TargetAmount();
    // PercentCompleted is used as a fraction, so 0.25 of a target of 20 shows "5 / 20".
    parts.percentCompletedText->SetText(
        Format(COMPLETION_AMOUNT_FORMATTER, taskInstance->PercentCompleted() * float(target), target));
}

void DailyTaskDebugButton::Unfollow() {
    if (taskInstance) taskInstance->OnTrackedValueUpdate.Remove(this, &DailyTaskDebugButton::HandleProgress);
}

void DailyTaskDebugWidget::Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) {
    DebugWidget::Setup(std::move(mapController), std::move(kitchenController));
    PopulateDailyTaskButtons(Data().GetDailyTasks());
    Data().OnNewDailyTasksGenerated.Remove(this, &DailyTaskDebugWidget::PopulateDailyTaskButtons);
    Data().OnNewDailyTasksGenerated.Add(this, &DailyTaskDebugWidget::PopulateDailyTaskButtons);
}

void DailyTaskDebugWidget::HandleGenerationNewDailyTasks() {
    Data().GenerateNewDailyTasks();
}

void DailyTaskDebugWidget::PopulateDailyTaskButtons(const std::vector<std::shared_ptr<TaskInstance>>& tasks) {
    for (size_t row = 0; row < buttons.size(); ++row) {
        const Ref<DailyTaskDebugButton>& button = buttons[row];
        // Surplus rows get a null task, which also ends their subscription to the previous one.
        // With three rows and two tasks, the third is cleared and hidden.
        button->DisplayTask(row < tasks.size() ? tasks[row] : nullptr);
        button->Object().SetActive(row < tasks.size());
        button->OnDailyTaskCompletedButtonPressedEvent.Remove(this, &DailyTaskDebugWidget::HandleDailyTaskCompleted);
        button->OnDailyTaskCompletedButtonPressedEvent.Add(this, &DailyTaskDebugWidget::HandleDailyTaskCompleted);
    }
}

void DailyTaskDebugWidget::HandleDailyTaskCompleted(std::shared_ptr<TaskInstance> task) {
    task->FakeCompletion();
}
