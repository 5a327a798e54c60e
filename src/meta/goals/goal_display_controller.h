#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/popups/popup.h"
#include "meta/goals/goal_display.h"

/// A list of goal rows: those that can be claimed first, those that have been last. It sets itself up when it starts,
/// unless that has been done by then.
class AbstractGoalDisplayController : public Component {
public:
    /// Rows are made from the template, if there is one, when there are more goals than `goalDisplays`.
    struct Parts {
        Ref<SceneObject> goalDisplayParent = {};
        Template<AbstractGoalDisplay> goalDisplayTemplate = {};
        std::vector<Ref<AbstractGoalDisplay>> goalDisplays = {};
    };

    explicit AbstractGoalDisplayController(Parts parts) : parts(std::move(parts)) {}

    virtual void Setup();
    virtual void Cleanup() {}
    /// Includes the spare rows, which are hidden.
    const std::vector<Ref<AbstractGoalDisplay>>& GoalDisplays() const { return parts.goalDisplays; }

    void StartStep() override;

protected:
    virtual std::vector<GoalPtr> GetAchievementInstances() const = 0;
    void GenerateGoalDisplays();
    virtual void PopulateGoalDisplays();

    template <class Row>
    std::vector<Ref<Row>> RowsOfKind() const {
        std::vector<Ref<Row>> rows;
        for (const auto& row : parts.goalDisplays) {
            if (const Ref<Row> wanted = row.template As<Row>()) rows.push_back(wanted);
        }
        return rows;
    }

private:
    Parts parts;
    bool isSetup = false;
};

/// The list of achievements, which sorts itself again after each claim.
class AchievementDisplayController : public AbstractGoalDisplayController {
public:
    using AbstractGoalDisplayController::AbstractGoalDisplayController;

    void Setup() override;
    void Cleanup() override;
    auto CollectableAchievementDisplays() const { return RowsOfKind<CollectableAchievementDisplay>(); }

    Event<GoalPtr> OnAchievementGoSelected;

private:
    std::vector<GoalPtr> GetAchievementInstances() const override;
    void PopulateGoalDisplays() override;
    void HandleAchievementPayoutCollected() { AbstractGoalDisplayController::Setup(); }
    void HandleGo(AchievementDisplay& row) { OnAchievementGoSelected(row.GoalInstance()); }
};

/// A list of today's tasks.
class TaskDisplayController : public AbstractGoalDisplayController {
public:
    using AbstractGoalDisplayController::AbstractGoalDisplayController;

private:
    std::vector<GoalPtr> GetAchievementInstances() const override;
};

/// Today's tasks with the countdown to tomorrow's. Once all are claimed it opens the gift box with the day's prize.
class DailyTaskDisplayController : public TaskDisplayController {
public:
    /// The countdown may be left out. Without the template the list awards no prize.
    DailyTaskDisplayController(Parts parts, Ref<Text> timeTillNextDay,
                               Template<Corvane::Popup> dailyTasksCompletedPopupTemplate);

    void Setup() override;
    void Cleanup() override;
    auto CollectableTaskDisplays() const { return RowsOfKind<CollectableTaskDisplay>(); }

    Event<GoalPtr> OnDailyTaskGoSelected;

private:
    void PopulateGoalDisplays() override;
    void HandleNewDailyTasksGenerated() { AbstractGoalDisplayController::Setup(); }
    void HandleAllDailyTasksClaimed();
    void HandleTick();
    void HandleGo(TaskDisplay& row) { OnDailyTaskGoSelected(row.GoalInstance()); }

    Ref<Text> timeTillNextDay;
    Template<Corvane::Popup> dailyTasksCompletedPopupTemplate;
};
