/*
 * Sets up a tracker for the level's rules and turns their notices into the end of the level.
 * SetupRules fills ruleInstances and subscribes to the trackers; a notice then reaches
 * HandleRuleReachedTargetAmount, which asks about the whole list and not only about the tracker
 * that spoke. CleanupRules undoes the subscriptions but keeps the list, so the queries further
 * down still work after the level has ended.
 */
#include "content/world/level_data.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/rules/rule_instance.h"

#include <algorithm>

namespace {

// True for an empty list as well, because all_of finds nothing that contradicts it.
bool AllMet(const std::vector<RulePtr>& rules) {
    return std::ranges::all_of(rules, &AbstractRuleInstance::IsExceedingRequiredAmount);
}

} // namespace

void KitchenController::SetupRules() {
    ruleInstances.clear();
    for (const auto& rule : Level().Rules()) {
        const RulePtr tracker = AbstractRuleInstance::CreateRuleInstance(rule);
        // A rule for which no tracker can be made is skipped here, so the loops over ruleInstances
        // need no null checks.
        if (!tracker) continue;
        tracker->StartTrackingKitchen(*this);
        tracker->OnTargetAmountExceeded.Add(this, &KitchenController::HandleRuleReachedTargetAmount);
        ruleInstances.push_back(tracker);
    }
}

void KitchenController::CleanupRules() {
    // The trackers stay, for the level report.
    for (const RulePtr& tracker : ruleInstances) {
        tracker->StopTrackKitchen(*this);
        tracker->OnTargetAmountExceeded.RemoveAll(this);
    }
}

void KitchenController::HandleRuleReachedTargetAmount(AbstractRuleInstance& ruleInstance) {
    // The first outcome stands: once the level has one, later notices change nothing.
    if (currentCompleteState != LevelCompleteState::Incomplete) return;
    switch (ruleInstance.Condition()) {
        case RuleCondition::Victory:
        case RuleCondition::Limit:
            if (HasMetAllEndConditions()) HandleAllEndConditionsMet();
            break;
        case RuleCondition::Failure:
            if (HasInvokedAnyFailureCondition()) HandleLevelCompleted();
            break;
        case RuleCondition::None: break;
    }
}

RulePtr KitchenController::GetRule(std::string_view ruleType) const {
    // Takes the first tracker of that type in the order of the level's rules, or null when there
    // is none.
    const auto found = std::ranges::find(ruleInstances, ruleType, &AbstractRuleInstance::RuleType);
    return found == ruleInstances.end() ? nullptr : *found;
}

std::vector<RulePtr> KitchenController::GetRuleInstanceByCondition(RuleCondition condition) const {
    auto rules = ruleInstances;
    // Works on a copy of the list, so ruleInstances keeps its trackers and its order.
    std::erase_if(rules, [&](const RulePtr& rule) { return rule->Condition() != condition; });
    return rules;
}

bool KitchenController::HasInvokedAnyFailureCondition() const {
    return Judge().failedRestriction != nullptr;
}

bool KitchenController::HasMetAllEndConditions() const {
    const auto limits = GetRuleInstanceByCondition(RuleCondition::Limit);
    // Limits, when there are any, decide the end alone. With a 60-second limit, a goal reached
    // after 40 seconds leaves the level running; without a limit, the level ends as soon as the
    // goals are met.
    return limits.empty() ? CheckSoloVictory() : AllMet(limits);
}

bool KitchenController::CheckSoloVictory() const {
    return GetRuleInstanceByCondition(RuleCondition::Limit).empty() &&
           AllMet(GetRuleInstanceByCondition(RuleCondition::Victory));
}

float KitchenController::GetTimeRemaining() const {
    const auto time = std::dynamic_pointer_cast<FloatRuleInstance>(GetRule(RuleTypes::TIME));
    // -1 means that the level has no such time rule, and 0 that the time is used up. With a target
    // of 60, a current amount of 45 gives 15, and 62 gives 0.
    return time ? std::max(0.0f, time->TargetAmount() - time->CurrentAmount()) : -1;
}

KitchenController::Verdict KitchenController::Judge() const {
    Verdict verdict;
    // The loop does not stop at a match, so each field of the verdict holds the last rule that
    // fits it, or stays null.
    for (const RulePtr& rule : ruleInstances) {
        const bool met = rule->IsExceedingRequiredAmount();
        if (rule->Condition() == RuleCondition::Victory && !met) verdict.missedGoal = rule;
        if (rule->Condition() == RuleCondition::Limit && met) verdict.exceededLimit = rule;
        if (rule->Condition() == RuleCondition::Failure && met) verdict.failedRestriction = rule;
    }
    return verdict;
}
