/*
 * Fills lists of goal rows from the data manager. Setup makes the rows that are lacking, sorts the
 * goals and deals them out to the rows in that order; the subclasses supply the goals and connect
 * the Go buttons each time the rows are filled. Their own Setup adds the subscriptions once, after
 * a Cleanup, while later events call the base Setup, which refreshes the rows and leaves those
 * subscriptions alone. The daily list also runs a countdown and opens the gift box when the day's
 * prize is due.
 */
#include "meta/goals/goal_display_controller.h"

#include <algorithm>

#include "app/pn_utils.h"
#include "engine/text/text.h"
#include "framework/popups/popup_manager.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "progression/clock/time_manager.h"
#include "progression/data_manager.h"
#include "progression/goals/achievement_instance.h"
#include "progression/goals/task_instance.h"

using namespace Corvane;

void AbstractGoalDisplayController::StartStep() {
    if (!isSetup) Setup();
}

void AbstractGoalDisplayController::Setup() {
    GenerateGoalDisplays();
    PopulateGoalDisplays();
    isSetup = true;
}

void AbstractGoalDisplayController::GenerateGoalDisplays() {
    // Without a template the list keeps the rows it was given, and goals beyond their number are
    // not shown.
    if (!parts.goalDisplayTemplate) return;
    const size_t goalCount = GetAchievementInstances().size();
    // Rows are added but not removed: 3 rows and 5 goals make two more, while 5 rows and 3 goals
    // leave two spare for PopulateGoalDisplays to hide.
    while (parts.goalDisplays.size() < goalCount) {
        parts.goalDisplays.push_back(parts.goalDisplayTemplate.Instantiate(parts.goalDisplayParent));
    }
    // Moving every row to the end in turn leaves them in the vector's order, behind any other
    // children. The sorted goals are dealt out by index, so this is what puts them in order on
    // screen.
    for (const auto& row : parts.goalDisplays) row->Object().SetAsLastSibling();
}

void AbstractGoalDisplayController::PopulateGoalDisplays() {
    std::vector<GoalPtr> goals = GetAchievementInstances();
    // CompareTo has to be a consistent ordering for the sort to be valid. Goals that compare equal
    // may land in either order.
    std::ranges::sort(goals, [](const GoalPtr& a, const GoalPtr& b) { return a->CompareTo(*b) < 0; });
    for (size_t i = 0; i < parts.goalDisplays.size(); ++i) {
        parts.goalDisplays[i]->Object().SetActive(i < goals.size());
        if (i < goals.size()) parts.goalDisplays[i]->DisplayGoal(goals[i]);
    }
}

void AchievementDisplayController::Setup() {
    // Drops the handlers of an earlier Setup, so that calling it again does not subscribe the list
    // twice.
    Cleanup();
    AbstractGoalDisplayController::Setup();
    ServiceLocator::Get<DataManager>()->OnAchievementPayoutCollected.Add(
        this, &AchievementDisplayController::HandleAchievementPayoutCollected);
}

// Leaves isSetup as it is, so a list that was set up and then cleaned up follows events again only
// after an explicit Setup.
void AchievementDisplayController::Cleanup() {
    for (const auto& row : CollectableAchievementDisplays()) row->OnGoButtonSelected.RemoveAll(this);
    ServiceLocator::Get<DataManager>()->OnAchievementPayoutCollected.RemoveAll(this);
}

std::vector<GoalPtr> AchievementDisplayController::GetAchievementInstances() const {
    const auto achievements = ServiceLocator::Get<DataManager>()->GetVisibleAchievements();
    return {achievements.begin(), achievements.end()};
}

void AchievementDisplayController::PopulateGoalDisplays() {
    AbstractGoalDisplayController::PopulateGoalDisplays();
    for (const auto& row : CollectableAchievementDisplays()) {
        // The same rows are filled again on each refresh. Removing first leaves one handler per
        // row, so a press is reported once, and rows made since the last time get theirs too.
        row->OnGoButtonSelected.RemoveAll(this);
        row->OnGoButtonSelected.Add(this, &AchievementDisplayController::HandleGo);
    }
}

std::vector<GoalPtr> TaskDisplayController::GetAchievementInstances() const {
    const auto& tasks = ServiceLocator::Get<DataManager>()->GetDailyTasks();
    // The result is a new vector, so sorting it does not reorder the data manager's own tasks.
    return {tasks.begin(), tasks.end()};
}

DailyTaskDisplayController::DailyTaskDisplayController(Parts parts, Ref<Text> timeTillNextDay,
                                                       Template<Popup> dailyTasksCompletedPopupTemplate)
    : TaskDisplayController(std::move(parts)),
      timeTillNextDay(std::move(timeTillNextDay)),
      dailyTasksCompletedPopupTemplate(std::move(dailyTasksCompletedPopupTemplate)) {}

void DailyTaskDisplayController::Setup() {
    Cleanup();
    AbstractGoalDisplayController::Setup();

    const auto data = ServiceLocator::Get<DataManager>();
    data->OnNewDailyTasksGenerated.Add(this, &DailyTaskDisplayController::HandleNewDailyTasksGenerated);
    data->OnAllDailyTasksPayoutCollected.Add(this, &DailyTaskDisplayController::HandleAllDailyTasksClaimed);
    ServiceLocator::Get<TimeManager>()->UpdateTick.Add(this, &DailyTaskDisplayController::HandleTick);
    // The last task may have been claimed before this list was listening, so the prize is checked
    // for once here.
    HandleAllDailyTasksClaimed();
    // Fills in the countdown now instead of leaving it blank until the next tick.
    HandleTick();
}

void DailyTaskDisplayController::Cleanup() {
    const auto data = ServiceLocator::Get<DataManager>();
    data->OnNewDailyTasksGenerated.RemoveAll(this);
    data->OnAllDailyTasksPayoutCollected.RemoveAll(this);
    for (const auto& row : CollectableTaskDisplays()) row->OnGoButtonSelected.RemoveAll(this);
    ServiceLocator::Get<TimeManager>()->UpdateTick.RemoveAll(this);
}

void DailyTaskDisplayController::PopulateGoalDisplays() {
    AbstractGoalDisplayController::PopulateGoalDisplays();
    for (const auto& row : CollectableTaskDisplays()) {
        row->OnGoButtonSelected.RemoveAll(this);
        row->OnGoButtonSelected.Add(this, &DailyTaskDisplayController::HandleGo);
    }
}

void DailyTaskDisplayController::HandleAllDailyTasksClaimed() {
    const auto data = ServiceLocator::Get<DataManager>();
    // The template is only tested, not instantiated: it decides whether this list awards the
    // prize, and the popup that opens is the gift box.
    if (!dailyTasksCompletedPopupTemplate || !data->CanReceiveDailyTaskPrize()) return;

    // The callback is the data manager's, so that a claimed prize is booked even if this list has gone by then.
    ServiceLocator::Get<PopupManager>()
        ->CreateAndDisplayPopup<GiftBoxPopup>(GiftBoxPopup::GIFT_BOX_POPUP_ID)
        ->ShowReward(data->GetCurrentDailyPrize(), false, {data, &DataManager::HandleReceivingDailyTaskPrize});
}

void DailyTaskDisplayController::HandleTick() {
    if (!timeTillNextDay) return;
    const int64_t seconds = ServiceLocator::Get<TimeManager>()->TimeTillNextDay();
    timeTillNextDay->SetText(PNUtils::CreateTimerString(static_cast<double>(seconds)));
}
