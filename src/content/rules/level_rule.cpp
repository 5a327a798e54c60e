#include "content/rules/level_rule.h"

#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto RULE_TYPE_KEY = "ruleType";
constexpr auto LIMIT_TYPE_KEY = "limitType";
constexpr auto RULE_CONDITION_KEY = "condition";

std::shared_ptr<AbstractLevelRule> DeserializeLevelRule(const KeyedRecord& record) {
    auto valueType = AssertValueForKey<std::string>(record, LIMIT_TYPE_KEY);
    if (valueType == VALUE_TYPE_VALUE<int32_t>) return CreateSharedObject<IntLevelRule>(record);
    if (valueType == VALUE_TYPE_VALUE<int64_t>) return CreateSharedObject<LongLevelRule>(record);
    if (valueType == VALUE_TYPE_VALUE<float>) return CreateSharedObject<FloatLevelRule>(record);
    Log::Error("No logic for creating a LevelRule of type {0}", valueType);
    return nullptr;
}

} // namespace

AbstractLevelRule::AbstractLevelRule(std::string ruleType, RuleCondition condition)
    : ruleType(std::move(ruleType)), condition(condition) {}

std::vector<std::shared_ptr<AbstractLevelRule>> AbstractLevelRule::DeserializeLevelRules(
    const std::vector<KeyedRecord>& records) {
    std::vector<std::shared_ptr<AbstractLevelRule>> rules;
    for (const KeyedRecord& record : records) {
        if (auto rule = DeserializeLevelRule(record)) rules.push_back(rule);
    }
    return rules;
}

JsonList AbstractLevelRule::SerializeLevelRule(const std::vector<std::shared_ptr<AbstractLevelRule>>& rules) {
    return SerializeObjectList(rules);
}

KeyedRecord AbstractLevelRule::Serialize() const {
    return {{RULE_TYPE_KEY, ruleType}, {LIMIT_TYPE_KEY, ValueType()}, {RULE_CONDITION_KEY, condition}};
}

void AbstractLevelRule::Deserialize(const KeyedRecord& record) {
    ruleType = GetValueForKey(record, RULE_TYPE_KEY, ruleType);
    condition = GetValueForKey(record, RULE_CONDITION_KEY, condition);
}
