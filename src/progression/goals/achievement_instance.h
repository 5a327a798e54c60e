#pragma once

#include <string>

#include "progression/goals/goal_instance.h"

class AchievementData;
struct PlatformAchievement;

/// The player's progress on an achievement, which counts its metric's whole history and is mirrored to the
/// platform's game services.
class AchievementInstance : public AbstractGoalInstance {
public:
    static constexpr const char* ACHIEVEMENT_DATA_ID_KEY = "achievementID";

    explicit AchievementInstance(std::shared_ptr<AchievementData> achievement);

    const std::shared_ptr<AchievementData>& GetAchievementData() const { return achievementData; }
    bool HasUnlockCondition() const;
    /// The id of the achievement that must be collected before this one.
    const std::string& UnlockCondition() const;
    bool IsAvaliable() const;

    bool CanRecievePayout() const override;
    void CollectPayout() override;
    /// Among achievements, ties go by their sort order.
    int CompareTo(const AbstractGoalInstance& other) const override;

    bool MatchingPlatformAchievement(const PlatformAchievement& platformAchievement) const;
    /// Catches up with the platform, as far as the metric allows, or tells it when it is behind.
    void SetPlatformAchievement(const PlatformAchievement& platformAchievement);
    /// Sends nothing while there is no progress. The callback is told whether the platform took the report.
    void ReportProgress(Callback<bool> callback = {}) const;

    KeyedRecord Serialize() const override;

private:
    std::shared_ptr<AchievementData> achievementData;
};

/// An achievement that counts fully upgraded market items instead of a metric. It always counts from 0.
class DerivedAchievementInstance : public AchievementInstance {
public:
    using AchievementInstance::AchievementInstance;

    void SetInitialTrackedValue(uint64_t /*value*/) override {}
};

/// Counts the fully upgraded appliances of all standard worlds.
class UpgradedApplianceCountAchievementInstance : public DerivedAchievementInstance {
public:
    static constexpr const char* ACHIEVEMENT_TYPE = "UpgradedApplianceCount";

    using DerivedAchievementInstance::DerivedAchievementInstance;

    uint64_t GetCurrentTrackedValue() const override;
};

/// Counts the fully upgraded raw ingredients of all standard worlds.
class UpgradedIngredientCountAchievementInstance : public DerivedAchievementInstance {
public:
    static constexpr const char* ACHIEVEMENT_TYPE = "UpgradedIngredientCount";

    using DerivedAchievementInstance::DerivedAchievementInstance;

    uint64_t GetCurrentTrackedValue() const override;
};

/// Is complete when every appliance and raw ingredient of its world is fully upgraded.
class UpgradedCountInWorldAchievementInstance : public DerivedAchievementInstance {
public:
    static constexpr const char* ACHIEVEMENT_TYPE = "UpgradedCountInWorld";

    using DerivedAchievementInstance::DerivedAchievementInstance;

    uint64_t GetCurrentTrackedValue() const override;
    float PercentCompleted() const override;
};
