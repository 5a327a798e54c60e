/*
 * Defines one small tracker for each kind of rule. Each fixes the type of its number through its
 * base, hands over its icon and description key, and turns one kitchen event into a change of the
 * amount. The comparison with the target and the events for listeners come from the base, so a
 * handler needs no more than Add or SetCurrentAmount.
 */
#pragma once

#include "kitchen/cooking/ingredient_instance.h"
#include "kitchen/rules/rule_instance.h"

/// Counts the customers who got their whole order.
class ServedRuleInstance final : public IntRuleInstance {
public:
    // Definition comes from the base and is the rule with a 32-bit limit, so a rule with another
    // number can't be passed. The labels are kept as bare pointers, which is why they are string
    // literals.
    explicit ServedRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"Icon_Customer", "PlayerMessage_Serve"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    // The event carries no count, so each raise is one customer. The handler can stay private
    // because its address is taken inside the class.
    void HandleCustomerServed() { Add(1); }
};

/// Counts the customers who took a seat, whatever became of them.
class SeatedRuleInstance final : public IntRuleInstance {
public:
    explicit SeatedRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"Icon_Customer", "PlayerMessage_ByServing"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    void HandleCustomerSeated() { Add(1); }
};

/// Counts the customers who ran out of patience.
class WalkoutRuleInstance final : public IntRuleInstance {
public:
    explicit WalkoutRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"", "PlayerMessage_10"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    void HandleCustomerWalkout() { Add(1); }
};

/// Counts the items thrown away.
class TrashRuleInstance final : public IntRuleInstance {
public:
    explicit TrashRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"", "PlayerMessage_11"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    // One use of the can may hold several items: three add 3. An empty list adds 0, which changes
    // nothing and raises nothing.
    void HandleTrashUsed(const IngredientList& items) { Add(static_cast<int32_t>(items.size())); }
};

/// Counts the items that burnt, on any appliance.
class BurnRuleInstance final : public IntRuleInstance {
public:
    explicit BurnRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"", "PlayerMessage_9"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    // Subscribed on several appliances at once, so their burns run into one total.
    void HandleIngredientBurned() { Add(1); }
};

/// Follows the level's earnings, which trash fees can lower again.
class CurrencyRuleInstance final : public LongRuleInstance {
public:
    explicit CurrencyRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"Icon_Soft", "PlayerMessage_Earn"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    // The change is signed. With a target of 110, earning 120 meets it, and a change of -20 then
    // leaves 100 and raises the crossing again.
    void HandleCurrencyEarned(int64_t currencyChange) { Add(currencyChange); }
};

/// Counts the seconds played, and stops at its target.
class TimeRuleInstance final : public FloatRuleInstance {
public:
    // Time is a float because it arrives in fractions of a second, as the change since the last
    // advance.
    explicit TimeRuleInstance(std::shared_ptr<Definition> rule)
        : RuleInstance(std::move(rule), {"Icon_Time", "PlayerMessage_Within"}) {}

    void StartTrackingKitchen(KitchenController& kitchen) override;
    void StopTrackKitchen(KitchenController& kitchen) override;

private:
    // Needs more than Add, since the amount must not stay beyond the target.
    void HandleTimeAdvanced(float timeChange);
};
