#include "content/rules/rule_report.h"

#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

AbstractRuleReport::AbstractRuleReport(std::string ruleType, RuleCondition condition)
    : ruleType(std::move(ruleType)), condition(condition) {}

std::shared_ptr<AbstractRuleReport> AbstractRuleReport::CreateRuleReport(const KeyedRecord& record) {
    auto valueType = AssertValueForKey<std::string>(record, "limitType");
    if (valueType == VALUE_TYPE_VALUE<int32_t>) return CreateSharedObject<IntRuleReport>(record);
    if (valueType == VALUE_TYPE_VALUE<int64_t>) return CreateSharedObject<LongRuleReport>(record);
    if (valueType == VALUE_TYPE_VALUE<float>) return CreateSharedObject<FloatRuleReport>(record);
    Log::Error("Cannot create rule report for rule of type: {0}", valueType);
    return nullptr;
}

KeyedRecord AbstractRuleReport::Serialize() const {
    return {{"ruleType", ruleType}, {"limitType", ValueType()}, {"condition", condition}};
}

void AbstractRuleReport::Deserialize(const KeyedRecord& record) {
    ruleType = AssertValueForKey<std::string>(record, "ruleType");
    condition = AssertValueForKey<RuleCondition>(record, "condition");
}
