/*
 * Keeps the map's lives display and notification dots in step with the player's data, and handles
 * the buttons that need a check or extra wiring. The lives mode and the goal dot follow events
 * from the data manager, while the daily reward and market dots and the running countdown are
 * refreshed each frame. Initialize has to come before the task button is used, because it stores
 * the scene controller which that button's popup reports to.
 */
#include "map/hud/saga_map_ui_controller.h"

#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/widgets/purchasability_notification_icon.h"
#include "engine/text/text.h"
#include "framework/popups/popup_manager.h"
#include "map/scene/map_scene_controller.h"
#include "meta/goals/tasks_achievements_popup.h"
#include "meta/watch_and_earn/watch_and_earn_popup.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;

void SagaMapUIController::Initialize(Ref<MapSceneController> mapScene) {
    // Drops the subscriptions of the previous world first; without this, a second call would add
    // each handler again.
    Cleanup();
    mapSceneController = std::move(mapScene);

    const auto data = ServiceLocator::Get<DataManager>();
    data->OnInfiniteLivesModeChanged.Add(this, &SagaMapUIController::HandleInfiniteLivesModeChanged);
    // The event reports changes, so the present mode has to be applied by hand once.
    HandleInfiniteLivesModeChanged(data->HasInfiniteLives());

    // These four events can alter one of the conditions behind the goal dot, so each leads to a
    // full recomputation instead of a change to a stored count.
    data->OnDailyTaskPayoutCollected.Add(this, &SagaMapUIController::UpdateGoalNotification);
    data->OnDailyTaskPrizeReceived.Add(this, &SagaMapUIController::UpdateGoalNotification);
    data->OnNewDailyTasksGenerated.Add(this, &SagaMapUIController::UpdateGoalNotification);
    data->OnAchievementPayoutCollected.Add(this, &SagaMapUIController::UpdateGoalNotification);
    UpdateGoalNotification();
}

void SagaMapUIController::Cleanup() {
    const auto data = ServiceLocator::Get<DataManager>();
    data->OnInfiniteLivesModeChanged.RemoveAll(this);
    data->OnDailyTaskPayoutCollected.RemoveAll(this);
    data->OnDailyTaskPrizeReceived.RemoveAll(this);
    data->OnNewDailyTasksGenerated.RemoveAll(this);
    data->OnAchievementPayoutCollected.RemoveAll(this);
    // Stops FrameStep from updating the countdown. The two lives panels stay as they are until the
    // next Initialize.
    inInfiniteLiveMode = false;
}

void SagaMapUIController::FrameStep() {
    const auto data = ServiceLocator::Get<DataManager>();
    if (inInfiniteLiveMode) UpdateInfiniteLivesTimer();
    // The flag is the same one that reveals the daily reward button, so the dot stays off until
    // that feature is unlocked, even if a reward is available.
    parts.dailyRewardNotificationIcon->SetActive(data->IsDailyRewardAvaliable() &&
                                                 data->HasPlayerFlag("DailyRewardEnabled"));
    // With no current world there is nothing to ask about, and the icon keeps its last state.
    if (data->CurrentWorld())
        parts.purchasabilityNotificationIcon->Set(data->HasRecommendedMarketUpgradesInCurrentWorld());
}

void SagaMapUIController::HandleInfiniteLivesModeChanged(bool on) {
    inInfiniteLiveMode = on;
    parts.infiniteLives->SetActive(on);
    parts.limitedLives->SetActive(!on);
    // Sets the text at once, so the panel does not appear with an old time before the next frame.
    if (on) UpdateInfiniteLivesTimer();
}

void SagaMapUIController::UpdateInfiniteLivesTimer() {
    const int64_t left = ServiceLocator::Get<DataManager>()->TimeTillTimeStamp(PNConstants::INFINITE_LIVES_TIMESTAMP);
    parts.infiniteLivesTimer->SetText(PNUtils::CreateTimerString(static_cast<double>(left)));
}

void SagaMapUIController::UpdateGoalNotification() {
    const auto data = ServiceLocator::Get<DataManager>();
    // One dot stands for three things: a daily task payout, the daily task prize or an achievement
    // payout. It goes out when none of them is left to collect.
    parts.goalNotificationIcon->SetActive(data->HasRecievableDailyTaskPayout() || data->CanReceiveDailyTaskPrize() ||
                                          data->HasRecievableAchievementPayout());
}

void SagaMapUIController::HandleLivesButtonSelected() {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto refill = data->GetConverter(LIVES_REPENLISHER_KEY);
    // A missing converter, or one that cannot produce now, makes the tap do nothing.
    if (refill && refill->CanProduce()) data->TrySatisfyingDesire(PNConstants::PLAYER_LIVES_KEY);
}

void SagaMapUIController::HandleWatchAndEarnButton() {
    // Readiness is checked at the tap, so without an ad the player gets a translated message in
    // place of the popup.
    if (ServiceLocator::Get<AdManager>()->HasAdReadyForPlacement(PNConstants::WATCH_AND_EARN_PLACEMENT_ID)) {
        ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup(WatchAndEarnPopupTemplate());
    } else {
        PNUtils::ShowErrorPopup(ServiceLocator::Get<DataManager>()->GetTranslation(NO_AD_BODY_LOCKEY));
    }
}

void SagaMapUIController::HandleTaskAchievementPopupButton() {
    // The popup has to be opened first, because the listener on the next line is attached to the
    // popup that the controller then holds.
    parts.taskAchievementController->OpenPopup();
    parts.taskAchievementController->GetPopup().As<TasksAchievementsPopup>()->OnGoalGoSelected.Add(
        mapSceneController, &MapSceneController::HandleGoalGoSelected);
}
