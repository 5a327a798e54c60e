/*
 * Runs the popup with the two tabs. Opening it subscribes to the data manager and to both panels,
 * chooses the first tab and brings the gem counter, the notification icons and the prize up to
 * date. Each later claim, prize or new set of tasks runs UpdateClaimables, which reads the whole
 * state afresh, so the order of events doesn't matter. Go presses from either panel leave as one
 * event.
 */
#include "meta/goals/tasks_achievements_popup.h"

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/widgets/tabs.h"
#include "meta/daily_reward/reward_display.h"
#include "meta/goals/goal_display_controller.h"
#include "progression/data_manager.h"

using namespace Corvane;

void TasksAchievementsPopup::OnPopupWillOpen(Ref<PopupManager> manager) {
    AnimatedPopup::OnPopupWillOpen(manager);
    const auto data = ServiceLocator::Get<DataManager>();
    data->AddCurrencyUpdateListener(PNConstants::HARD_CURRENCY_ID,
                                    {this, [this](int64_t balance, int64_t) { ShowGems(balance); }});
    // The counter gets its first value here and does not depend on a change of balance to be
    // filled.
    ShowGems(data->GetCurrencyValue(PNConstants::HARD_CURRENCY_ID));

    parts.taskPanel->OnDailyTaskGoSelected.Add(this, &TasksAchievementsPopup::HandleGoalGo);
    parts.achievementPanel->OnAchievementGoSelected.Add(this, &TasksAchievementsPopup::HandleGoalGo);
    data->HasRecievableAchievementPayout() ? SetAchievementTab() : SetTaskTab();

    const auto refresh = &TasksAchievementsPopup::UpdateClaimables;
    data->OnDailyTaskPayoutCollected.Add(this, refresh);
    data->OnDailyTaskPrizeReceived.Add(this, refresh);
    data->OnNewDailyTasksGenerated.Add(this, refresh);
    data->OnAchievementPayoutCollected.Add(this, refresh);
    UpdateClaimables();
}

void TasksAchievementsPopup::SetTaskTab() {
    SetTab(&parts.taskPanel->Object());
}

void TasksAchievementsPopup::SetAchievementTab() {
    SetTab(&parts.achievementPanel->Object());
}

void TasksAchievementsPopup::SetTab(Ref<SceneObject> tab) {
    parts.tabController->SetTab(tab);
}

Ref<Button> TasksAchievementsPopup::InitialGoButton() const {
    const auto rows = parts.taskPanel->CollectableTaskDisplays();
    // Rows are kept in the order of the sorted goals, so the front one shows the first task.
    // Before the panel has made its rows there is none, and the result is null.
    return rows.empty() ? nullptr : rows.front()->GoButton();
}

void TasksAchievementsPopup::ShowGems(int64_t balance) {
    parts.premiumGemsCounter->SetText(TranslateNumber(balance, PNConstants::CURRENCY_FORMATTER));
}

void TasksAchievementsPopup::UpdateClaimables() {
    const auto data = ServiceLocator::Get<DataManager>();
    // Two things light this icon: a single task's payout, and the day's prize, which can still be
    // waiting when no task has a payout left.
    parts.taskNotificiationIcon->SetActive(data->HasRecievableDailyTaskPayout() || data->CanReceiveDailyTaskPrize());
    parts.achievementNotificiationIcon->SetActive(data->HasRecievableAchievementPayout());
    // One flag drives the mark and both hints, so exactly one of the hints is switched on.
    const bool won = data->HasReceivedDailyTaskPrize();
    parts.prizeReceivedMark->SetActive(won);
    parts.prizeHint->SetActive(!won);
    parts.prizeWonHint->SetActive(won);
    // With no current prize the display is left as it was.
    if (const auto& prize = data->GetCurrentDailyPrize()) parts.prizeDisplay->DisplayReward(prize, false);
}
