/*
 * Keeps a rule's amount and target and tells listeners when they change relation. Each change of
 * the amount runs through SetCurrentAmount, which compares the state before and after. The target
 * starts as the rule's limit and is the tracker's own copy, so moving it leaves the rule as it
 * was.
 */
#include "kitchen/rules/rule_instance.h"

#include "content/rules/rule_report.h"
#include "kitchen/kitchen_services.h"
#include "progression/data_manager.h"

AbstractRuleInstance::AbstractRuleInstance(std::shared_ptr<AbstractLevelRule> rule, Labels labels)
    : rule(std::move(rule)), labels(labels) {}

std::string AbstractRuleInstance::RuleDescription() const {
    return KitchenServices::Data().GetTranslation(labels.descriptionKey);
}

// Forwards to the virtual Report, so the tracker picks the kind of number.
std::shared_ptr<AbstractRuleReport> AbstractRuleReport::CreateRuleReport(const AbstractRuleInstance& tracker) {
    return tracker.Report();
}

template <class Number>
RuleInstance<Number>::RuleInstance(std::shared_ptr<Definition> definition, Labels labels)
    : AbstractRuleInstance(definition, labels), definition(definition), targetAmount(definition->Limit()) {}

template <class Number>
void RuleInstance<Number>::SetCurrentAmount(Number amount) {
    if (amount == currentAmount) return;
    const bool wasMet = IsExceedingRequiredAmount();
    currentAmount = amount;
    OnAmountUpdatedEvent(amount);
    // Raised on crossings alone. With a target of 3, going from 2 to 3 raises it, 3 to 4 doesn't,
    // and 4 to 2 does again.
    if (IsExceedingRequiredAmount() != wasMet) OnTargetAmountExceeded(*this);
}

template <class Number>
void RuleInstance<Number>::HandleKeepGoing(int64_t limitIncrease) {
    using Sum = std::common_type_t<Number, int64_t>;
    // Counts from the amount, not from the old target: 12 with an increase of 5 gives 17, even if
    // the target was 10. Integers are added in 64 bits, and a float keeps its fraction.
    targetAmount = static_cast<Number>(static_cast<Sum>(currentAmount) + static_cast<Sum>(limitIncrease));
}

template <class Number>
std::shared_ptr<AbstractRuleReport> RuleInstance<Number>::Report() const {
    return std::make_shared<RuleReport<Number>>(RuleType(), Condition(), targetAmount, currentAmount);
}

// The member templates are defined in this file, so another kind of number needs its own line here
// to link.
template class RuleInstance<int32_t>;
template class RuleInstance<int64_t>;
template class RuleInstance<float>;
