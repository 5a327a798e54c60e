#pragma once

#include "content/core/entity_data.h"
#include "engine/core/colour.h"
#include "framework/util/float_range.h"

/// A state that a customer can be in, with the animator trigger that shows it.
class AbstractCustomerState : public EntityData {
public:
    const std::string& AnimationTrigger() const { return animationTrigger; }
    bool HasAnimationTrigger() const { return !animationTrigger.empty(); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string animationTrigger;
};

/// One step of the script that every customer walks, from arriving to leaving, and what is possible during it.
class CustomerGameplayState : public AbstractCustomerState {
public:
    int ExecutionOrder() const { return executionOrder; }
    /// The customer moves on by itself after the level's think delay.
    bool AutoAdvance() const { return autoAdvance; }
    bool ShowEarnings() const { return showEarnings; }
    bool ShowPatienceFeedback() const { return showPatienceFeedback; }
    bool CanDepletePatience() const { return canDepletePatience; }
    bool CanRecieveOrder() const { return canRecieveOrder; }
    bool ShowOrderWidget() const { return showOrderWidget; }

    /// Negative when this state runs before the other.
    int CompareTo(const CustomerGameplayState& other) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int executionOrder = 0;
    bool autoAdvance = false;
    bool showEarnings = false;
    bool showPatienceFeedback = false;
    bool canDepletePatience = false;
    bool canRecieveOrder = false;
    bool showOrderWidget = false;
};

/// One band of remaining patience: how the customer and the bar look in it, and how a serve in it is rated.
class CustomerPatienceState : public AbstractCustomerState {
public:
    /// The number counts as stars on the success screen.
    enum class PatienceTier { None, Tier1, Tier2, Tier3 };

    Colour PatienceBarColour() const { return patienceBarColour; }
    /// The fractions of the maximum patience that this band covers.
    const Corvane::FloatRange& Patience() const { return patience; }
    bool IsOrderWidgetWiggling() const { return isOrderWidgetWiggling; }
    const std::string& PatienceCompletedFeedbackTrigger() const { return patienceCompletedFeedbackTrigger; }
    const std::string& CustomerCompletedFeedbackTrigger() const { return customerCompletedFeedbackTrigger; }
    PatienceTier PatienceRating() const { return patienceRating; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    Colour patienceBarColour{0, 0, 0, 1};
    Corvane::FloatRange patience;
    bool isOrderWidgetWiggling = false;
    std::string patienceCompletedFeedbackTrigger;
    std::string customerCompletedFeedbackTrigger;
    PatienceTier patienceRating = PatienceTier::None;
};
