#pragma once

#include <memory>
#include <vector>

#include "debug/debug_widget.h"

class Image;
class TaskInstance;
class Text;

/// One row of the daily task widget: a task's icon, name and progress, and a button that completes it.
class DailyTaskDebugButton : public Component {
public:
    static constexpr auto COMPLETION_AMOUNT_FORMATTER = "{0} / {1}";

    struct Parts {
        Ref<Text> displayNameText;
        Ref<Text> percentCompletedText;
        Ref<Image> imageIcon;
    };

    explicit DailyTaskDebugButton(Parts parts) : parts(std::move(parts)) {}

    /// Follows this task from now on, and no longer the one before.
    virtual void DisplayTask(std::shared_ptr<TaskInstance> task);
    const std::shared_ptr<TaskInstance>& Task() const { return taskInstance; }
    void HandleCompleteButton();

    Event<std::shared_ptr<TaskInstance>> OnDailyTaskCompletedButtonPressedEvent;

private:
    void DestroyStep() override;
    void HandleProgress(float);
    void Unfollow();

    Parts parts;
    std::shared_ptr<TaskInstance> taskInstance;
};

/// The day's tasks, each with a button that completes it, and a button that starts a new task day.
class DailyTaskDebugWidget : public DebugWidget {
public:
    explicit DailyTaskDebugWidget(std::vector<Ref<DailyTaskDebugButton>> buttons) : buttons(std::move(buttons)) {}

    void Setup(Ref<MapSceneController> mapController, Ref<KitchenSceneController> kitchenController) override;
    void HandleGenerationNewDailyTasks();

private:
    /// Tasks beyond the rows are left out; rows beyond the tasks are hidden.
    void PopulateDailyTaskButtons(const std::vector<std::shared_ptr<TaskInstance>>& tasks);
    void HandleDailyTaskCompleted(std::shared_ptr<TaskInstance> task);

    std::vector<Ref<DailyTaskDebugButton>> buttons;
};
