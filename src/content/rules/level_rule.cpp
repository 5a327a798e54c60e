/*
 * Stores level rules as records and rebuilds them from a list. The heading handles quantity and
 * condition, and the LevelRule template adds the limit. Reading a list looks at the number kind
 * first, since that decides which template instance is created.
 */
#include "content/rules/level_rule.h"

#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto RULE_TYPE_KEY = "ruleType";
constexpr auto LIMIT_TYPE_KEY = "limitType";
constexpr auto RULE_CONDITION_KEY = "condition";

} // namespace

RuleHeading::RuleHeading(std::string ruleType, RuleCondition condition)
    : ruleType(std::move(ruleType)), condition(condition) {}

KeyedRecord RuleHeading::Serialize() const {
    return {{RULE_TYPE_KEY, ruleType}, {LIMIT_TYPE_KEY, ValueType()}, {RULE_CONDITION_KEY, condition}};
}

void RuleHeading::Deserialize(const KeyedRecord& record) {
    // The number kind is not read back, as the object's class already fixes it. An absent key
    // keeps the present value.
    ruleType = GetValueForKey(record, RULE_TYPE_KEY, ruleType);
    condition = GetValueForKey(record, RULE_CONDITION_KEY, condition);
}

std::vector<std::shared_ptr<AbstractLevelRule>> AbstractLevelRule::DeserializeLevelRules(
    const std::vector<KeyedRecord>& records) {
    std::vector<std::shared_ptr<AbstractLevelRule>> rules;
    for (const KeyedRecord& record : records) {
        const auto valueType = AssertValueForKey<std::string>(record, LIMIT_TYPE_KEY);
        // A "long" record becomes a LevelRule of int64_t. Skipped records shorten the result, so
        // positions may differ from the input.
        if (auto rule = CreateByValueType<LevelRule, AbstractLevelRule>(record, valueType)) {
            rules.push_back(std::move(rule));
        } else {
            Log::Error("No logic for creating a LevelRule of type {0}", valueType);
        }
    }
    return rules;
}

JsonList AbstractLevelRule::SerializeLevelRule(const std::vector<std::shared_ptr<AbstractLevelRule>>& rules) {
    return SerializeObjectList(rules);
}
