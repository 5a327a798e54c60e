#pragma once

#include "content/rules/level_rule.h"
#include "engine/core/event.h"
#include "kitchen/kitchen_fwd.h"

class AbstractRuleReport;
class KitchenController;

/// Counts towards one rule's target during one attempt at a level. The kitchen makes one for each rule and judges
/// the level by them; the head-up display and the level popups read them.
class AbstractRuleInstance : public Tracked {
public:
    using RuleCondition = AbstractLevelRule::RuleCondition;

    /// The tracker for the rule's type. A type without one, or with the wrong kind of number, is logged and gives none.
    static RulePtr CreateRuleInstance(const std::shared_ptr<AbstractLevelRule>& rule);

    virtual ~AbstractRuleInstance() = default;

    const std::string& RuleType() const { return rule->RuleType(); }
    RuleCondition Condition() const { return rule->Condition(); }
    /// The name of an inline sprite; empty for the restrictions.
    std::string RuleInlineIcon() const { return labels.inlineIcon; }
    /// Translated.
    std::string RuleDescription() const;

    /// Whether the amount is at or past the target.
    virtual bool IsExceedingRequiredAmount() const = 0;
    /// Moves the target this far beyond the amount, and raises nothing.
    virtual void HandleKeepGoing(int64_t limitIncrease) = 0;
    virtual std::shared_ptr<AbstractRuleReport> Report() const = 0;
    virtual void StartTrackingKitchen(KitchenController& kitchen) = 0;
    virtual void StopTrackKitchen(KitchenController& kitchen) = 0;

    /// Raised when a change of the amount meets the target, and again when one falls back below it.
    Event<AbstractRuleInstance&> OnTargetAmountExceeded;

protected:
    struct Labels {
        const char* inlineIcon;
        const char* descriptionKey;
    };

    AbstractRuleInstance(std::shared_ptr<AbstractLevelRule> rule, Labels labels);

private:
    std::shared_ptr<AbstractLevelRule> rule;
    Labels labels;
};

/// A tracker with its amount and target, in the kind of number that its quantity is counted in.
template <class Number>
class RuleInstance : public AbstractRuleInstance {
public:
    using Definition = LevelRule<Number>;

    const Definition& Rule() const { return *definition; }
    Number CurrentAmount() const { return currentAmount; }
    Number TargetAmount() const { return targetAmount; }
    void SetCurrentAmount(Number amount);

    bool IsExceedingRequiredAmount() const override { return currentAmount >= targetAmount; }
    void HandleKeepGoing(int64_t limitIncrease) override;
    std::shared_ptr<AbstractRuleReport> Report() const override;

    Event<Number> OnAmountUpdatedEvent;

protected:
    RuleInstance(std::shared_ptr<Definition> definition, Labels labels);

    void Add(Number change) { SetCurrentAmount(currentAmount + change); }

private:
    std::shared_ptr<Definition> definition;
    Number currentAmount = 0;
    Number targetAmount;
};

using IntRuleInstance = RuleInstance<int32_t>;
using LongRuleInstance = RuleInstance<int64_t>;
using FloatRuleInstance = RuleInstance<float>;

extern template class RuleInstance<int32_t>;
extern template class RuleInstance<int64_t>;
extern template class RuleInstance<float>;
