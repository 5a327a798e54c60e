#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "framework/serialization/serializable.h"

class AbstractGoalData;

/// The player's progress on one goal: how far the goal's metric has grown since a start value, and whether the reward
/// was collected. The player's record owns it. It follows its metrics until it is cleaned up or destroyed.
class AbstractGoalInstance : public Corvane::ISerializable, public Tracked {
public:
    const std::shared_ptr<AbstractGoalData>& GoalData() const { return goalData; }
    bool HasReceivedPayout() const { return hasReceivedPayout; }

    uint64_t InitialTrackedValue() const { return initialTrackedValue; }
    virtual void SetInitialTrackedValue(uint64_t value) { initialTrackedValue = value; }
    virtual uint64_t GetCurrentTrackedValue() const;

    /// A fraction, which goes on growing past 1.
    virtual float PercentCompleted() const;
    bool IsCompleted() const { return PercentCompleted() >= 1; }
    /// As if the metric had grown by the amount.
    float ProjectedPercentCompleted(uint64_t additionAmount) const;
    bool ProjectedIsCompleted(uint64_t additionAmount) const { return ProjectedPercentCompleted(additionAmount) >= 1; }

    virtual bool CanRecievePayout() const { return IsCompleted() && !hasReceivedPayout; }
    /// -1 when the reward is waiting, 0 while in progress and 1 once collected.
    int RecievableStatus() const;
    /// Grants the reward, once. The caller checks CanRecievePayout.
    virtual void CollectPayout();
    void ResetProgress();
    /// Raises the metric to the target, for the debug menu.
    void FakeCompletion();
    void CleanUp();

    /// Orders by RecievableStatus, then by id.
    virtual int CompareTo(const AbstractGoalInstance& other) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

    /// With the completed fraction.
    Event<float> OnTrackedValueUpdate;
    Event<bool> OnPayoutCollected;
    /// When the target is reached (true), or no longer is (false).
    Event<bool> OnPayoutCanBeCollected;

protected:
    explicit AbstractGoalInstance(std::shared_ptr<AbstractGoalData> goal = nullptr);

    /// Makes the instance follow this goal's metrics, and no others.
    void SetGoalData(std::shared_ptr<AbstractGoalData> goal);
    bool IsPayoutUnclaimed() const { return !hasReceivedPayout && !isBeingPaid; }

private:
    void StopListening();
    float CompletionAt(uint64_t trackedValue) const;
    void HandleMetricValueUpdated(uint64_t newMetricValue, uint64_t oldMetricValue);
    void HandleMetricResetValueUpdate();
    void HandleRewardApplied();

    std::shared_ptr<AbstractGoalData> goalData;
    uint64_t initialTrackedValue = 0;
    bool hasReceivedPayout = false;
    bool isBeingPaid = false;
};
