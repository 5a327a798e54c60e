/*
 * Turns one spreadsheet row into a level. DeserializeFromSheet reads the plain columns and lists
 * straight into fields, then hands the row to three helpers that translate the victory, limit and
 * restriction columns into rule objects. Each helper appends at most one rule, so rules gains them
 * in the order victory, limit, restriction. A choice that cannot become a rule is logged and the
 * level is still read, just without that rule.
 */
#include <cmath>

#include "content/core/sheet_columns.h"
#include "content/rules/level_rule.h"
#include "content/world/level_data.h"
#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane::SerializationUtils;

using enum AbstractLevelRule::RuleCondition;

namespace {

// The value given to the rule of each restriction, because the restriction column names only a
// kind and brings no number.
constexpr int DEFAULT_RESTRICTION_VALUE = 1;

} // namespace

void LevelData::DeserializeFromSheet(const KeyedRecord& row) {
    EntityData::DeserializeFromSheet(row);
    ReadFlatKeys(row);
    wildcardOrderListing = ReadListColumn(row, "wildcardOrders");
    orderQueue = ReadListColumn(row, "orderQueue");
    // Takes no arguments, so both order lists must already be in their fields.
    BuildOrderListing();
    if (row.Contains("rewardType")) {
        // A reward that was read replaces the whole list with one entry; a null result leaves the
        // list as it was.
        if (auto reward = ItemReward::DeserializeReward(row)) firstCompleteRewards = {reward};
    }
    if (row.Contains("adBonus")) successAdBonus.DeserializeFromSheet(row);
    ReadSheetVictory(row);
    ReadSheetLimit(row);
    ReadSheetRestriction(row);
    validBoosterIDs = ReadListColumn(row, "validBoosters");
}

void LevelData::ReadSheetVictory(const KeyedRecord& row) {
    // Wrapped in a lambda so that victoryValue is asked for only in the cases that use it. A row
    // without a usable goal reaches its own log message first.
    auto value = [&row] { return AssertValueForKey<int>(row, "victoryValue"); };
    switch (auto victory = AssertValueForKey<LevelVictories>(row, "victoryType")) {
        case LevelVictories::Money:
            rules.push_back(std::make_shared<LongLevelRule>(RuleTypes::CURRENCY, Victory, value()));
            break;
        case LevelVictories::Customers:
            rules.push_back(std::make_shared<IntLevelRule>(RuleTypes::SERVED, Victory, value()));
            break;
        case LevelVictories::None: Log::Error("Level {0} must have a victory condition!", id); break;
        // No rule judges a level by its customers' thumbs up, so such a row is read as a level without a goal.
        case LevelVictories::ThumbsUp:
            Log::Error("Level {0} asks to be won by thumbs up, which no rule can judge: it has no victory condition.",
                       id);
            break;
        default: Log::Error("Level {0} unrecognized victory condition: {1}", id, EnumName(victory));
    }
}

void LevelData::ReadSheetLimit(const KeyedRecord& row) {
    // Unlike victoryType, this column is optional: a row without it counts as None and adds no
    // rule.
    switch (auto limit = GetValueForKey(row, "limitType", LevelLimits::None)) {
        case LevelLimits::Time:
            // The limit is rounded to a whole number but kept as a float. Under the default
            // rounding mode halves go to the even neighbour, so 90.5 gives 90 and 91.5 gives 92.
            rules.push_back(std::make_shared<FloatLevelRule>(
                RuleTypes::TIME, Limit, std::nearbyint(AssertValueForKey<float>(row, "limitValue"))));
            break;
        case LevelLimits::Customers:
            rules.push_back(
                std::make_shared<IntLevelRule>(RuleTypes::SEATED, Limit, AssertValueForKey<int>(row, "limitValue")));
            break;
        case LevelLimits::None: break;
        default: Log::Error("Unrecognized limit: {0}", EnumName(limit));
    }
}

void LevelData::ReadSheetRestriction(const KeyedRecord& row) {
    // The restrictions differ only in the rule type; the Failure condition and the value are
    // shared.
    auto forbid = [this](const char* ruleType) {
        rules.push_back(std::make_shared<IntLevelRule>(ruleType, Failure, DEFAULT_RESTRICTION_VALUE));
    };
    switch (auto restriction = GetValueForKey(row, "restriction", LevelRestrictions::None)) {
        case LevelRestrictions::NoBurn: forbid(RuleTypes::BURN); break;
        case LevelRestrictions::NoTrash: forbid(RuleTypes::TRASH); break;
        case LevelRestrictions::NoWalkout: forbid(RuleTypes::WALKOUT); break;
        case LevelRestrictions::None: break;
        default: Log::Error("Unrecognized restriction: {0}", EnumName(restriction));
    }
}
