/*
 * Builds a rule report of the number kind that the record names; callers must expect null, as
 * LevelReport does by skipping it.
 */
#include "content/rules/rule_report.h"

#include "engine/core/log.h"

std::shared_ptr<AbstractRuleReport> AbstractRuleReport::CreateRuleReport(const KeyedRecord& record) {
    const auto valueType = Corvane::SerializationUtils::AssertValueForKey<std::string>(record, "limitType");
    auto report = CreateByValueType<RuleReport, AbstractRuleReport>(record, valueType);
    if (!report) Log::Error("Cannot create rule report for rule of type: {0}", valueType);
    return report;
}
