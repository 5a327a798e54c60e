/*
 * Picks the tracker for a rule by its type and connects it to the kitchen. Starting subscribes a
 * private handler to the event that the rule counts, and each event then moves the amount through
 * the base class, which informs its own listeners. Stopping removes the subscriptions by owner, so
 * it has to get the same kitchen as the start.
 */
#include "kitchen/rules/rule_kinds.h"

#include "engine/core/log.h"
#include "kitchen/cooking/appliance_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/stations/trash_can.h"

namespace {

// The cast succeeds only if the rule's limit is in the tracker's kind of number. A seconds rule
// with an integer limit, for instance, gives null here instead of a tracker with a converted
// limit.
template <class Tracker>
RulePtr Make(const std::shared_ptr<AbstractLevelRule>& rule) {
    auto definition = std::dynamic_pointer_cast<typename Tracker::Definition>(rule);
    return definition ? std::make_shared<Tracker>(std::move(definition)) : nullptr;
}

// Null means either an unknown type or a failed cast, and the caller logs both alike. A new kind
// of rule needs a line here, or no tracker is made for it.
RulePtr MakeTracker(const std::shared_ptr<AbstractLevelRule>& rule) {
    const std::string& type = rule->RuleType();
    if (type == RuleTypes::SERVED) return Make<ServedRuleInstance>(rule);
    if (type == RuleTypes::SEATED) return Make<SeatedRuleInstance>(rule);
    if (type == RuleTypes::WALKOUT) return Make<WalkoutRuleInstance>(rule);
    if (type == RuleTypes::TRASH) return Make<TrashRuleInstance>(rule);
    if (type == RuleTypes::BURN) return Make<BurnRuleInstance>(rule);
    if (type == RuleTypes::CURRENCY) return Make<CurrencyRuleInstance>(rule);
    if (type == RuleTypes::TIME) return Make<TimeRuleInstance>(rule);
    return nullptr;
}

} // namespace

RulePtr AbstractRuleInstance::CreateRuleInstance(const std::shared_ptr<AbstractLevelRule>& rule) {
    RulePtr tracker = MakeTracker(rule);
    if (!tracker) Log::Error("No logic for creating a LevelRule of type {0}", rule->RuleType());
    return tracker;
}

void ServedRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    kitchen.OnCustomerServed.Add(this, &ServedRuleInstance::HandleCustomerServed);
}

void ServedRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    kitchen.OnCustomerServed.RemoveAll(this);
}

void SeatedRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    kitchen.OnCustomerSeated.Add(this, &SeatedRuleInstance::HandleCustomerSeated);
}

void SeatedRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    kitchen.OnCustomerSeated.RemoveAll(this);
}

void WalkoutRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    kitchen.OnCustomerWalkout.Add(this, &WalkoutRuleInstance::HandleCustomerWalkout);
}

void WalkoutRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    kitchen.OnCustomerWalkout.RemoveAll(this);
}

void TrashRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    // The trash can raises this event, not the kitchen, so the can must exist when tracking starts
    // and stops.
    kitchen.Trash()->OnTrashUsed.Add(this, &TrashRuleInstance::HandleTrashUsed);
}

void TrashRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    kitchen.Trash()->OnTrashUsed.RemoveAll(this);
}

void BurnRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    // Burning is reported by each appliance, so the tracker subscribes to all that the kitchen has
    // at this moment. One that joins later isn't counted, and stopping reaches only those still in
    // the list.
    for (const AppliancePtr& appliance : kitchen.GetAppliances()) {
        appliance->OnBurnComplete.Add(this, &BurnRuleInstance::HandleIngredientBurned);
    }
}

void BurnRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    for (const AppliancePtr& appliance : kitchen.GetAppliances()) {
        appliance->OnBurnComplete.RemoveAll(this);
    }
}

void CurrencyRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    kitchen.OnCurrencyEarned.Add(this, &CurrencyRuleInstance::HandleCurrencyEarned);
}

void CurrencyRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    kitchen.OnCurrencyEarned.RemoveAll(this);
}

void TimeRuleInstance::StartTrackingKitchen(KitchenController& kitchen) {
    kitchen.OnTimeAdvanced.Add(this, &TimeRuleInstance::HandleTimeAdvanced);
}

void TimeRuleInstance::StopTrackKitchen(KitchenController& kitchen) {
    kitchen.OnTimeAdvanced.RemoveAll(this);
}

void TimeRuleInstance::HandleTimeAdvanced(float timeChange) {
    Add(timeChange);
    // Add may overshoot: with a target of 60, 59.5 plus 1 gives 60.5, which is then set back to
    // 60. Both values meet the target, so the crossing is raised once, though both are announced
    // as amounts. Because the count rests at exactly 60, keeping going with 30 more gives the full
    // 30 seconds.
    SetCurrentAmount(std::min(CurrentAmount(), TargetAmount()));
}
