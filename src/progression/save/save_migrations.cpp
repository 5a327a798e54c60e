/*
 * Upgrades saved player data in two passes, one over the raw JSON record and one over the loaded
 * PlayerData. Each pass compares the parsed save version with its thresholds from the oldest to
 * the newest, so a very old save goes through several steps in a row and a later step sees what an
 * earlier one left. The steps remove retired daily tasks, clean line feeds out of ids and
 * translate old progress flags into newer ones. A version that cannot be parsed stops the work
 * with a JsonError before any step is chosen.
 */
#include "progression/save/save_migrations.h"

#include <algorithm>
#include <array>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/json/json_value.h"
#include "progression/player/player_data.h"

// The keys and ids here are spelled out on purpose: they describe old files, whatever the game calls them today.

namespace {

// The test is a plain function pointer, so the lambdas passed in must not capture anything. A
// record without the list is left without one.
void RemoveDailyTasks(KeyedRecord& player, bool (*isRetired)(const std::string& taskID)) {
    if (!player.Contains("dailyTasks")) return;
    JsonList tasks = player.ListAt("dailyTasks");
    std::erase_if(tasks,
                  [&](const JsonValue& task) { return isRetired(task.AsRecord().Get<std::string>("taskDataID")); });
    player.Set("dailyTasks", std::move(tasks));
}

std::string WithoutLineFeeds(std::string_view id) {
    return ReplaceAll(id, "\n", "");
}

/// Of two ids that become the same, the larger count stays.
template <class Count>
void RemoveLineFeedsFromKeys(KeyedRecord& player, std::string_view key) {
    // A missing entry, or one that is not a record, is left as it is.
    const JsonValue* counts = player.Find(key);
    if (!counts || !counts->IsRecord()) return;
    KeyedRecord cleaned;
    for (const auto& [oldID, value] : counts->AsRecord()) {
        const std::string id = WithoutLineFeeds(oldID);
        const Count count = value.template As<Count>();
        // With "gem\n": 5 read before "gem": 3, the first pass stores 5 and the second takes
        // max(3, 5) = 5. For an id not seen yet, Get falls back to the count itself, so the count
        // is stored unchanged.
        cleaned.Set(id, std::max(count, cleaned.Get(id, count)));
    }
    player.Set(key, std::move(cleaned));
}

void Update151Data(KeyedRecord& player) {
    RemoveDailyTasks(player, [](const std::string& taskID) {
        constexpr std::array RETIRED = {
            "task_daily_ServeDishWorld1_008",       "task_daily_ServeDishWorld1_011", "task_daily_ServeDishWorld1_012",
            "task_daily_ServeDishWorld1_015",       "task_daily_ServeDishWorld1_016", "task_daily_ServeDishWorld1_018",
            "task_daily_ServeIngredientWorld1_005",
        };
        // The array holds C strings, but comparing them with a std::string goes by content, not by
        // address.
        return std::ranges::find(RETIRED, taskID) != RETIRED.end();
    });
}

void Update170(KeyedRecord& player) {
    RemoveLineFeedsFromKeys<int64_t>(player, "itemInventory");
    RemoveLineFeedsFromKeys<uint64_t>(player, "metrics");
    // Unlike the counts above, flags that become equal are not merged here.
    JsonList flags;
    for (const JsonValue& flag : player.ListAt("playerFlags"))
        flags.emplace_back(WithoutLineFeeds(flag.As<std::string>()));
    // With nothing to write, the record is not given an empty list.
    if (!flags.empty()) player.Set("playerFlags", std::move(flags));
}

// These prefixes also cover the ids that Update151Data lists, so for a save older than 1.5.1 this
// removes a superset.
void Update180(KeyedRecord& player) {
    RemoveDailyTasks(player, [](const std::string& taskID) {
        return taskID.starts_with("task_daily_ServeDish") || taskID.starts_with("task_daily_ServeIngredient") ||
               taskID == "task_daily_UsePowerUps_001";
    });
}

void Update150(PlayerData& player) {
    struct FlagChange {
        const char* whenSet;
        std::vector<const char*> clear;
        std::vector<const char*> set;
    };
    // The order of the rows matters. A save with Tutorial6Complete gets MarketTutorialComplete
    // from that row, and the later MarketTutorialComplete row then sees it and sets MarketEnabled
    // and FeverModeEnabled. Moved above it, the later row would miss that save.
    const FlagChange changes[] = {
        {"ColdOpenComplete", {"ColdOpenComplete", "Tutorial1Complete"}, {"BasicCookingComplete"}},
        {"Tutorial4Complete", {"Tutorial4Complete"}, {"RecipeBarTutorialComplete"}},
        {"Tutorial5Complete", {"Tutorial5Complete"}, {"TrashEnabled"}},
        {"Tutorial6Complete", {"Tutorial6Complete"}, {"MarketTutorialComplete"}},
        {"Tutorial7Complete", {"Tutorial7Complete"}, {"MultiStepTutorialComplete"}},
        {"Tutorial8Complete", {"Tutorial8Complete"}, {"DailyRewardTutorial"}},
        {"Tutorial12Complete", {"Tutorial12Complete"}, {"Key&LockTutorialComplete"}},
        {"TasksAndReplayLevelsComplete", {}, {"EnableTasks"}},
        {"MarketTutorialComplete", {}, {"MarketEnabled", "FeverModeEnabled"}},
        {"HoldingTrayTutorialComplete", {}, {"HoldingTrayEnabled", "BurnEnabled"}},
    };
    for (const FlagChange& change : changes) {
        if (!player.PlayerHasFlag(change.whenSet)) continue;
        for (const char* flag : change.clear) player.ClearPlayerFlag(flag);
        for (const char* flag : change.set) player.SetPlayerFlag(flag);
    }
}

/// The starting currency is for new players only.
void Update161(PlayerData& player) {
    player.SetPlayerFlag(PlayerData::HAS_CLAIMED_START_CURRENCY_FLAG);
}

} // namespace

SaveVersion SaveVersion::Parse(std::string_view text) {
    std::vector<int> numbers;
    // A part that is not a number becomes -1, which the range check below rejects together with
    // real negatives. The size is tested first because the minimum of an empty list is undefined.
    for (const std::string& part : Split(text, ".")) numbers.push_back(ParseNumber<int>(part).value_or(-1));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        throw JsonError(Format("\"{0}\" is not a version", text));
    }
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : -1};
}

// A save from 1.6.0 skips the first step and runs the other two. The comparison is strict, so a
// save written by exactly 1.8.0 is not touched.
void SaveMigrations::UpdateSaveFileData(SaveVersion saveVersion, KeyedRecord& playerRecord) {
    if (saveVersion < SaveVersion{1, 5, 1}) Update151Data(playerRecord);
    if (saveVersion < SaveVersion{1, 7, 0}) Update170(playerRecord);
    if (saveVersion < SaveVersion{1, 8, 0}) Update180(playerRecord);
}

void SaveMigrations::DoDataUpdate(SaveVersion saveVersion, PlayerData& playerData) {
    if (saveVersion < SaveVersion{1, 5, 0}) Update150(playerData);
    if (saveVersion < SaveVersion{1, 6, 1}) Update161(playerData);
}
