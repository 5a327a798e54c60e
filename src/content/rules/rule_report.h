#pragma once

#include "content/rules/level_rule.h"

class AbstractRuleInstance;

/// Where one rule stood when a level report was made.
class AbstractRuleReport : public RuleHeading {
public:
    /// Builds the kind that "limitType" names. An unknown one is logged and gives null.
    static std::shared_ptr<AbstractRuleReport> CreateRuleReport(const KeyedRecord& record);
    /// Freezes a tracker of the running level. Defined beside the trackers.
    static std::shared_ptr<AbstractRuleReport> CreateRuleReport(const AbstractRuleInstance& tracker);

protected:
    using RuleHeading::RuleHeading;
};

/// A rule's target and the amount achieved, in the kind of number that its quantity is counted in.
template <class Number>
class RuleReport : public AbstractRuleReport {
public:
    RuleReport() = default;
    RuleReport(std::string ruleType, RuleCondition condition, Number targetValue, Number achievedValue)
        : AbstractRuleReport(std::move(ruleType), condition), targetValue(targetValue), achievedValue(achievedValue) {}

    Number TargetValue() const { return targetValue; }
    Number AchievedValue() const { return achievedValue; }
    std::string_view ValueType() const override { return VALUE_TYPE_VALUE<Number>; }

    KeyedRecord Serialize() const override {
        KeyedRecord record = RuleHeading::Serialize();
        record.SetAll({{"target", targetValue}, {"achieved", achievedValue}});
        return record;
    }

    void Deserialize(const KeyedRecord& record) override {
        RuleHeading::Deserialize(record);
        targetValue = record.Get<Number>("target");
        achievedValue = record.Get<Number>("achieved");
    }

private:
    Number targetValue = 0;
    Number achievedValue = 0;
};

using IntRuleReport = RuleReport<int32_t>;
using LongRuleReport = RuleReport<int64_t>;
using FloatRuleReport = RuleReport<float>;
