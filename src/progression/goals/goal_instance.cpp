/*
 * Tracks one goal as the growth of a metric since a start value. SetGoalData registers listeners
 * for the goal's metric and, if it has one, its reset metric; the data manager then calls back on
 * changes, which raises events or moves the start. CompletionAt turns a metric value into a
 * fraction, and the other progress methods rest on it. CollectPayout applies the reward, and
 * HandleRewardApplied records and saves the result.
 */
#include "progression/goals/goal_instance.h"

#include "progression/data_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;

namespace {

constexpr auto INITIAL_TRACKED_VALUE_KEY = "initialTrackedValue";
constexpr auto HAS_RECEIVED_PAYOUT_KEY = "hasReceivedPayout";

} // namespace

AbstractGoalInstance::AbstractGoalInstance(std::shared_ptr<AbstractGoalData> goal) {
    SetGoalData(std::move(goal));
}

uint64_t AbstractGoalInstance::GetCurrentTrackedValue() const {
    return ServiceLocator::Get<DataManager>()->GetMetric(goalData->TrackedValue());
}

float AbstractGoalInstance::PercentCompleted() const {
    return CompletionAt(GetCurrentTrackedValue());
}

float AbstractGoalInstance::ProjectedPercentCompleted(uint64_t additionAmount) const {
    return CompletionAt(GetCurrentTrackedValue() + additionAmount);
}

int AbstractGoalInstance::RecievableStatus() const {
    // Tested first, because CanRecievePayout is false for a collected goal too and would give 0.
    if (hasReceivedPayout) return 1;
    return CanRecievePayout() ? -1 : 0;
}

void AbstractGoalInstance::CollectPayout() {
    if (!IsPayoutUnclaimed()) return;
    // Set before the reward is applied, so that a second call is ignored until HandleRewardApplied
    // runs.
    isBeingPaid = true;
    if (const auto& reward = goalData->Reward()) {
        reward->ApplyReward(false, {this, &AbstractGoalInstance::HandleRewardApplied});
    } else {
        HandleRewardApplied();
    }
}

// Leaves exactly ResetAmount as progress: at metric 50 with amount 3 the start becomes 47.
void AbstractGoalInstance::ResetProgress() {
    SetInitialTrackedValue(GetCurrentTrackedValue() - goalData->ResetAmount());
}

void AbstractGoalInstance::FakeCompletion() {
    // Moves the shared metric, so other goals that count it advance as well.
    const uint64_t target = initialTrackedValue + uint64_t(goalData->TargetAmount());
    ServiceLocator::Get<DataManager>()->SetMetric(goalData->TrackedValue(), target);
}

void AbstractGoalInstance::CleanUp() {
    StopListening();
    OnTrackedValueUpdate.Clear();
    OnPayoutCollected.Clear();
    OnPayoutCanBeCollected.Clear();
}

int AbstractGoalInstance::CompareTo(const AbstractGoalInstance& other) const {
    const int byStatus = RecievableStatus() - other.RecievableStatus();
    return byStatus != 0 ? byStatus : goalData->CompareTo(*other.goalData);
}

// isBeingPaid is not saved, so a payout still under way reads back as uncollected.
KeyedRecord AbstractGoalInstance::Serialize() const {
    return {{INITIAL_TRACKED_VALUE_KEY, initialTrackedValue}, {HAS_RECEIVED_PAYOUT_KEY, hasReceivedPayout}};
}

void AbstractGoalInstance::Deserialize(const KeyedRecord& record) {
    SetInitialTrackedValue(record.Get<uint64_t>(INITIAL_TRACKED_VALUE_KEY));
    hasReceivedPayout = record.Get<bool>(HAS_RECEIVED_PAYOUT_KEY);
}

void AbstractGoalInstance::SetGoalData(std::shared_ptr<AbstractGoalData> goal) {
    // Must come before the move, as it needs the old goal to find its listeners.
    StopListening();
    goalData = std::move(goal);
    if (!goalData) return;
    const auto dataManager = ServiceLocator::Get<DataManager>();
    dataManager->AddMetricUpdateListener(goalData->TrackedValue(),
                                         {this, &AbstractGoalInstance::HandleMetricValueUpdated});
    if (goalData->HasResetValue()) {
        dataManager->AddMetricUpdateListener(goalData->ResetValue(),
                                             {this, &AbstractGoalInstance::HandleMetricResetValueUpdate});
    }
}

void AbstractGoalInstance::StopListening() {
    if (!goalData) return;
    const auto dataManager = ServiceLocator::Get<DataManager>();
    dataManager->RemoveMetricUpdateListener(goalData->TrackedValue(),
                                            {this, &AbstractGoalInstance::HandleMetricValueUpdated});
    dataManager->RemoveMetricUpdateListener(goalData->ResetValue(),
                                            {this, &AbstractGoalInstance::HandleMetricResetValueUpdate});
}

// At metric 2 a reset with amount 3 gives the start 2^64 - 1, and 2 minus that wraps to 3 again.
float AbstractGoalInstance::CompletionAt(uint64_t trackedValue) const {
    // The difference wraps: after a reset that keeps some progress, the start value can lie below 0.
    return float(double(trackedValue - initialTrackedValue)) / float(goalData->TargetAmount());
}

void AbstractGoalInstance::HandleMetricValueUpdated(uint64_t newMetricValue, uint64_t oldMetricValue) {
    const bool wasComplete = CompletionAt(oldMetricValue) >= 1;
    const bool isComplete = CompletionAt(newMetricValue) >= 1;
    // Fires on crossings only: with start 40 and target 10, 49 to 50 gives true, 50 to 51 nothing.
    if (wasComplete != isComplete) OnPayoutCanBeCollected(isComplete);
    OnTrackedValueUpdate(PercentCompleted());
}

void AbstractGoalInstance::HandleMetricResetValueUpdate() {
    ResetProgress();
}

void AbstractGoalInstance::HandleRewardApplied() {
    isBeingPaid = false;
    // Set before Save so that the save includes it; listeners come last and see the final state.
    hasReceivedPayout = true;
    ServiceLocator::Get<DataManager>()->Save();
    OnPayoutCollected(true);
}
