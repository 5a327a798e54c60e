#pragma once

#include <memory>
#include <vector>

#include "content/core/entity_data.h"
#include "tutorials/records/tutorial_step_data.h"

/// One lesson: a list of steps, what the player must have done before it, and the flags that remember it.
class TutorialSegment : public EntityData {
public:
    enum class SegmentType { MapTutorial, KitchenTutorial };

    const std::vector<std::shared_ptr<TutorialStepData>>& Steps() const { return steps; }
    const std::vector<std::string>& CompleteFlags() const { return completeFlags; }
    const std::string& RequiredCompleteLevel() const { return requiredCompleteLevel; }
    bool HasLevelRequirement() const { return !requiredCompleteLevel.empty(); }

    /// A segment without complete flags counts as complete, and so never runs.
    bool IsComplete() const;
    bool IsSegmentRunnable() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

protected:
    TutorialSegment() = default;

private:
    SegmentType segmentType = SegmentType::MapTutorial;
    std::vector<std::string> completeFlags;
    std::vector<std::string> requiredFlags;
    std::vector<std::shared_ptr<TutorialStepData>> steps;
    std::string requiredCompleteLevel;
};

/// A lesson that is given when the map is entered.
class MapTutorialSegment : public TutorialSegment {};

/// A lesson that is given when a level starts.
class KitchenTutorialSegment : public TutorialSegment {
public:
    const std::string& RequiredLevel() const { return requiredLevel; }
    bool RequiresSpecificLevel() const { return !requiredLevel.empty(); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string requiredLevel;
};
