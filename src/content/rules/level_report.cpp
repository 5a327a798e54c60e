/*
 * Picks the dominant patience tier of a finished level and turns the report into a record and
 * back. Rule reports are nested records that each name their own number kind, so reading them goes
 * through AbstractRuleReport, which chooses the class.
 */
#include "content/rules/level_report.h"

#include "content/rules/rule_report.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

LevelReport::PatienceTier LevelReport::GetDominantPatienceTier() const {
    std::pair best{0, PatienceTier::None};
    // Pairs compare by count first and by tier only on equal counts, so the count must stay in
    // front. With counts of 4 and 4 the tier with the greater enum value wins; with 5 and 4 the 5
    // wins whatever its tier. An empty map leaves None.
    for (const auto& [tier, count] : patienceTierCounts) best = std::max(best, {count, tier});
    return best.second;
}

KeyedRecord LevelReport::Serialize() const {
    return {{"level", levelID},
            {"fever_mode_occurances", feverModesOccurances},
            {"reward_cash", levelCurrencyGained},
            {"customers_served", customersServed},
            {"ingredient_served", ingredientsServed},
            {"power_ups_used", powerUpsUsed},
            {"enabled_power_ups", enabledPowerUps},
            {"completeState", completeState},
            {"video_watched_to_continue", didUseVideoContinue},
            {"ruleReports", SerializeObjectList(ruleReports)},
            {"time_taken", totalTimeElapsed},
            {"isReplayLevel", isReplayLevel},
            {"patienceTiers", patienceTierCounts}};
}

void LevelReport::Deserialize(const KeyedRecord& record) {
    levelID = AssertValueForKey<std::string>(record, "level");
    completeState = AssertValueForKey<LevelCompleteState>(record, "completeState");
    // The present value is the fallback here, so an absent key leaves the field as it was; the two
    // flags further down fall back to false instead.
    feverModesOccurances = GetValueForKey(record, "fever_mode_occurances", feverModesOccurances);
    customersServed = GetValueForKey(record, "customers_served", customersServed);
    powerUpsUsed = GetValueForKey(record, "power_ups_used", powerUpsUsed);
    levelCurrencyGained = DeserializeDictionary<std::string, int64_t>(record, "reward_cash");
    ingredientsServed = DeserializeDictionary<std::string, int64_t>(record, "ingredient_served");
    enabledPowerUps = DeserializeList<std::string>(record, "enabled_power_ups");
    totalTimeElapsed = GetValueForKey(record, "time_taken", totalTimeElapsed);
    didUseVideoContinue = GetValueForKey(record, "video_watched_to_continue", false);
    isReplayLevel = GetValueForKey(record, "isReplayLevel", false);
    patienceTierCounts = DeserializeDictionary<PatienceTier, int>(record, "patienceTiers");
    // The loop appends, so the list must be emptied first or a reused report would keep its old
    // entries. Reports of an unknown kind come back null and are dropped.
    ruleReports.clear();
    for (const JsonValue& element : RequireList(record, "ruleReports")) {
        if (auto report = AbstractRuleReport::CreateRuleReport(element.AsRecord())) ruleReports.push_back(report);
    }
}
