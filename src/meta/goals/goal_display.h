#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class AbstractGoalInstance;
class Button;
class FillBar;
class Image;
class LevelReport;
class Text;
class UICurrencyDisplay;

using GoalPtr = std::shared_ptr<AbstractGoalInstance>;

/// A row that shows one goal's name and progress. Its list gives it another goal whenever the order changes.
class AbstractGoalDisplay : public Component {
public:
    /// All but the name may be left out.
    struct Parts {
        Ref<Text> displayNameText;
        Ref<FillBar> fillBar = {};
        Ref<SceneObject> fillBarFull = {};
        Ref<Image> imageIcon = {};
    };

    explicit AbstractGoalDisplay(Parts parts) : parts(std::move(parts)) {}

    virtual void DisplayGoal(GoalPtr instance);
    const GoalPtr& GoalInstance() const { return goalInstance; }

protected:
    void ShowProgress(float fraction, bool full);

private:
    Parts parts;
    GoalPtr goalInstance;
};

/// An achievement's row, which also describes it.
class AchievementDisplay : public AbstractGoalDisplay {
public:
    AchievementDisplay(Parts parts, Ref<Text> descriptionText)
        : AbstractGoalDisplay(std::move(parts)), descriptionText(std::move(descriptionText)) {}

    void DisplayGoal(GoalPtr instance) override;

private:
    Ref<Text> descriptionText;
};

/// A daily task's row.
class TaskDisplay : public AbstractGoalDisplay {
public:
    using AbstractGoalDisplay::AbstractGoalDisplay;

    /// Shows the progress that the task will have once the level is booked. The task itself is not changed.
    void ModifyByLevelReport(const LevelReport& report);
};

/// What a row has for going after its goal and collecting the reward. Any of the buttons may be left out.
struct CollectableParts {
    Ref<Button> goButton;
    Ref<Button> claimButton;
    Ref<Button> claimedButton;
    Ref<UICurrencyDisplay> payout;
};

/// A row that shows its goal's reward, and the one of Go, Claim and Claimed that fits.
template <class Row>
class CollectableDisplay : public Row {
public:
    template <class... Args>
    explicit CollectableDisplay(CollectableParts collectable, Args&&... rowArguments)
        : Row(std::forward<Args>(rowArguments)...), collectable(std::move(collectable)) {}

    void DisplayGoal(GoalPtr instance) override;
    const Ref<Button>& GoButton() const { return collectable.goButton; }

    void HandleGo() { OnGoButtonSelected(*this); }
    void HandleClaim();

    Event<Row&> OnGoButtonSelected;

private:
    void HandleTaskCollectedStatus();

    CollectableParts collectable;
};

using CollectableAchievementDisplay = CollectableDisplay<AchievementDisplay>;
using CollectableTaskDisplay = CollectableDisplay<TaskDisplay>;

extern template class CollectableDisplay<AchievementDisplay>;
extern template class CollectableDisplay<TaskDisplay>;
