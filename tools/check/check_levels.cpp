/*
 * Checks a world's levels, the nodes that group them and the locks between them. Levels are judged
 * on their rules, queue, seats and boosters. The nodes are then walked to add up the keys that
 * their levels pay, and the locks are held against that sum, so nodes must be read before locks.
 * Many calls drop their result, as the look-up alone is wanted.
 */
#include <algorithm>

#include "app/pn_constants.h"
#include "check/expectations.h"
#include "check/world_under_check.h"
#include "content/rules/level_rule.h"
#include "content/world/level_data.h"
#include "content/world/lock_data.h"
#include "content/world/node_data.h"
#include "progression/data_manager.h"
#include "progression/rewards/token_reward.h"

// The world's look-ups log what they cannot find, which reports it.

using namespace Corvane;
using namespace Corvane::SerializationUtils;
using enum AbstractLevelRule::RuleCondition;

namespace {

struct RuleKind {
    std::string_view ruleType;
    std::string_view valueType;
    AbstractLevelRule::RuleCondition condition;
};

// Ties each rule type to the one value type and the one condition it may have. A new rule type
// needs a row here, or levels that use it are reported as unknown.
constexpr RuleKind RULE_KINDS[] = {
    {RuleTypes::CURRENCY, "long", Victory}, {RuleTypes::SERVED, "int", Victory}, {RuleTypes::SEATED, "int", Limit},
    {RuleTypes::TIME, "float", Limit},      {RuleTypes::BURN, "int", Failure},   {RuleTypes::TRASH, "int", Failure},
    {RuleTypes::WALKOUT, "int", Failure},
};

// Limits are stored as long, int or float depending on the rule; reading them back from the
// serialized form gives one type to compare.
double LimitOf(const AbstractLevelRule& rule) {
    return rule.Serialize().Get<double>("limit");
}

void CheckRule(const Place& place, const AbstractLevelRule& rule) {
    const auto* kind = std::ranges::find(RULE_KINDS, rule.RuleType(), &RuleKind::ruleType);
    // Returns on an unknown type because there is no row to compare with.
    if (!place.Expect(kind != std::end(RULE_KINDS), "there is no rule type \"{0}\"", rule.RuleType())) return;
    place.Expect(rule.ValueType() == kind->valueType && rule.Condition() == kind->condition,
                 "a \"{0}\" rule has the limit type \"{1}\" and the condition \"{2}\"", kind->ruleType, kind->valueType,
                 EnumName(kind->condition));
    place.Expect(LimitOf(rule) > 0, "its \"{0}\" rule needs a positive limit", rule.RuleType());
    // The goal is looked up among the failure data and the other rules among the continue data.
    if (kind->condition == Victory) {
        ServiceLocator::Get<DataManager>()->GetGoalFailureDataForCondition(rule.RuleType());
    } else {
        ServiceLocator::Get<DataManager>()->GetContinueDataForCondition(rule.RuleType());
    }
}

void CheckRules(const Place& place, const LevelData& level) {
    // Limits by rule type, for comparing rules with each other; a repeated type keeps its last
    // limit.
    OrderedMap<std::string, double> limits;
    for (const auto& rule : level.Rules()) {
        CheckRule(place, *rule);
        limits[rule->RuleType()] = LimitOf(*rule);
    }
    // Only victory rules count, so limits and restrictions may stand beside the goal in any
    // number.
    place.Expect(std::ranges::count(level.Rules(), Victory, &AbstractLevelRule::Condition) == 1,
                 "needs exactly one goal");
    // Applies only when seating is limited. Serving 12 with 10 seated is reported, 10 with 10
    // passes. The contains() test comes first because operator[] would add a missing entry.
    place.Expect(!limits.contains(RuleTypes::SEATED) || ValueOr(limits, RuleTypes::SERVED) <= limits[RuleTypes::SEATED],
                 "asks to serve more customers than it seats");
}

void CheckQueue(const Place& place, const WorldData& world, const LevelData& level) {
    const auto& queue = level.OrderQueue();
    const bool drawsWildcards = std::ranges::count(queue, PNConstants::CUSTOMER_WILDCARD_SYMBOL) > 0;
    const bool repeats = std::ranges::count(queue, PNConstants::CUSTOMER_REPEAT_SYMBOL) > 0;
    place.Expect(!queue.empty(), "has an empty \"orderQueue\"");
    // Both symbols are ruled out together for a newer world, while the next check concerns only
    // the wildcard, which needs orders to draw from.
    place.Expect(world.IsOldWorld() || !(drawsWildcards || repeats), "only an old world can queue \"+\" and \"*\"");
    place.Expect(!drawsWildcards || !level.WildcardOrderListing().empty(), "queues \"*\" without \"wildcardOrders\"");
    for (const std::string& orderID : level.OrderListing()) world.GetOrderByID(orderID);
}

void CheckLevel(const Place& place, const WorldUnderCheck& subject, const LevelData& level) {
    // The kitchen's arrangement sets the upper bound: with 6 seats, a level may open 1 to 6.
    const auto seats = std::ssize(subject.arrangement.ListAt("seats"));
    place.Expect(level.OpenSeats() >= 1 && level.OpenSeats() <= seats, "opens {0} of {1} seats", level.OpenSeats(),
                 seats);
    place.Expect(level.CustomerFillTime() > 0, "needs a positive \"spawnTime\"");
    place.Expect(level.LevelPatienceScalar() > 0, "needs a positive \"patienceScalar\"");
    CheckRules(place, level);
    CheckQueue(place, subject.world, level);
    // A featured meal is optional, and an empty ID means there is none.
    if (!level.FeaturedMealID().empty()) subject.world.GetIngredientByID(level.FeaturedMealID());
    for (const auto& reward : level.FirstCompleteRewards()) ExpectReward(place, reward.get());
    for (const std::string& booster : level.PreLevelPowerups()) ExpectPowerUp(place, booster);
    const std::string& recommended = level.RecommendedBooster();
    // An empty recommendation passes; any other must be a booster the level offers.
    place.Expect(recommended.empty() || std::ranges::count(level.PreLevelPowerups(), recommended) > 0,
                 "recommends \"{0}\", which is not among its \"validBoosters\"", recommended);
}

/// Gives the number of keys that the node's levels pay.
int64_t CheckNode(const Place& place, const WorldData& world, const NodeData& node) {
    place.Expect(!node.NodeLevels().empty() && node.NodeLevels().size() <= PNConstants::LEVELS_PER_NODE,
                 "needs 1 to {0} levels", PNConstants::LEVELS_PER_NODE);
    if (node.HasItemReward()) ExpectReward(place, node.NodeReward().get());
    int64_t keys = 0;
    for (const std::string& levelID : node.NodeLevels()) {
        const auto level = world.GetLevelByID(levelID);
        // A level that is not found pays no keys, and the node's other levels are still counted.
        if (!level) continue;
        for (const auto& reward : level->FirstCompleteRewards()) {
            // Adds the reward's amount, not the number of rewards: one reward of 2 tokens gives 2
            // keys.
            if (dynamic_cast<TokenReward*>(reward.get())) keys += reward->GetRewardCountValue();
        }
    }
    return keys;
}

void CheckGate(const Place& place, const WorldData& world, const LockData& gate, int64_t keysOnPath) {
    // The keys are summed over all the world's nodes. A gate asking for 12 where the nodes pay 10
    // could not be opened by playing them.
    place.Expect(gate.RequiredKeyCount() <= keysOnPath, "needs {0} keys of {1}", gate.RequiredKeyCount(), keysOnPath);
    for (const std::string& levelID : gate.ReplayLevelIDs()) world.GetLevelByID(levelID);
    // Only a food gate is tied to an ingredient.
    if (gate.TypeOfLock() == LockData::LockType::FoodGate) world.GetIngredientByID(gate.AssociatedIngredient());
}

} // namespace

void CheckLevels(const WorldUnderCheck& subject) {
    const WorldData& world = subject.world;
    subject.place.ForEachRecord(subject.record, "levelData", [&](const Place& place, const KeyedRecord& record) {
        CheckLevel(place, subject, CreateSerializedObject<LevelData>(record));
    });
    subject.place.Expect(!world.WorldNodes().empty(), "has no nodes");
    // Filled by the pass over the nodes and read by the pass over the locks, so the two cannot
    // change places.
    int64_t keysOnPath = 0;
    subject.place.ForEachRecord(subject.record, "nodes", [&](const Place& place, const KeyedRecord& record) {
        keysOnPath += CheckNode(place, world, CreateSerializedObject<NodeData>(record));
    });
    subject.place.ForEachRecord(subject.record, "locks", [&](const Place& place, const KeyedRecord& record) {
        CheckGate(place, world, CreateSerializedObject<LockData>(record), keysOnPath);
    });
}
