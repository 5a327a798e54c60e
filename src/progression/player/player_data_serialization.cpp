/*
 * Turns the player's data into a JSON record and back. Deserialize refuses null collections before
 * it touches a field, then overwrites the fields one after another, lays the saved time stamps
 * over those already present and applies the stamps of old records on top. Metrics and daily tasks
 * have a step of their own, which can also run alone on another record. Writing needs the
 * LanguageManager to be registered, and reading needs the DataManager, which creates the tasks and
 * achievements.
 */
#include "progression/player/player_data.h"

#include "app/language/language_manager.h"
#include "app/pn_constants.h"
#include "engine/core/format.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"
#include "progression/goals/achievement_instance.h"
#include "progression/goals/task_instance.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto LAST_LOADED_WORLD_KEY = "lastLoadedWorld";
constexpr auto LAST_LOADED_EVENT_WORLD_KEY = "lastLoadedEventWorld";
constexpr auto CURRENT_HEAD_KEY = "currentHead";
constexpr auto CURRENT_BODY_KEY = "currentBody";
constexpr auto PLAYER_FLAG_KEY = "playerFlags";
constexpr auto PLAYER_CURRENCY_KEY = "currencyInventory";
constexpr auto PLAYER_ITEM_INVENTORY_KEY = "itemInventory";
constexpr auto CONVERTERS_KEY = "converters";
constexpr auto PLAYER_LEVEL_DATA_KEY = "completedLevels";
constexpr auto TIME_STAMPS_KEY = "timeStamps";
constexpr auto WATCH_AND_EARN_REFRESH_TIME_KEY = "watchAndEarnRefreshTime";
// Holds the number of uses that remain, despite the wording of the key.
constexpr auto WATCH_AND_EARN_REMAINING_KEY = "watchAndEarnAccessCount";
constexpr auto CURRENT_DAILY_REWARD_WEEK_KEY = "dailyRewardWeek";
constexpr auto CURRENT_DAILY_REWARD_INDEX_KEY = "dailyRewardIndex";
constexpr auto LAST_DAILY_REWARD_TIME_KEY = "lastDailyRewardTimestamp";
constexpr auto LAST_RATING_TIME_KEY = "lastRatingTime";
constexpr auto MUSIC_MUTED_KEY = "musicMuted";
constexpr auto SFX_MUTED_KEY = "sfxMuted";
constexpr auto METRICS_SAVE_KEY = "metrics";
constexpr auto DAILY_TASKS_KEY = "dailyTasks";
constexpr auto DAILY_TASK_REWARD_KEY = "dailyTaskReward";
constexpr auto ACHIEVEMENTS_KEY = "achievements";
constexpr auto LOCALIZED_LANGUAGE_CODE_KEY = "localizedLanguageCode";

// Read from old records, never written.
constexpr auto LIVES_USAGE_TIMESTAMP_KEY = "liveUsageTimeStamp";
constexpr auto CANDY_USAGE_TIMESTAMP_KEY = "candyUsageTimeStamp";
constexpr auto FEATURED_BUNDLE_PURCHASE_TIMESTAMP_KEY = "featuredBundlePurchaseTimeStamp";
// The same text as DAILY_TASKS_KEY, but this one is an id among the time stamps, not a key of the
// record itself.
constexpr auto DAILY_TASKS_TIMESTAMPS = "dailyTasks";

/// Null would read as an empty collection, and the next save would make the loss final.
void RejectNullCollections(const KeyedRecord& record) {
    for (const char* key : {PLAYER_FLAG_KEY, PLAYER_CURRENCY_KEY, PLAYER_ITEM_INVENTORY_KEY, CONVERTERS_KEY,
                            PLAYER_LEVEL_DATA_KEY, TIME_STAMPS_KEY, METRICS_SAVE_KEY, ACHIEVEMENTS_KEY}) {
        // A missing key passes here; it is an explicit null that throws.
        const JsonValue* value = record.Find(key);
        if (value && value->IsNull()) throw JsonError(Format("\"{0}\" is null", key));
    }
}

OrderedSet<std::string> ReadSet(const KeyedRecord& record, std::string_view key) {
    OrderedSet<std::string> texts;
    for (const JsonValue& text : record.ListAt(key)) texts.insert(text.As<std::string>());
    return texts;
}

/// Null when its kind, or what it gives, is no longer part of the game.
std::shared_ptr<ItemReward> ReadSavedReward(const KeyedRecord& record) {
    auto reward = ItemReward::DeserializeReward(record);
    return reward && reward->HasRecord() ? reward : nullptr;
}

} // namespace

KeyedRecord PlayerData::Serialize() const {
    KeyedRecord record{
        {LAST_LOADED_WORLD_KEY, lastLoadedWorld},
        {LAST_LOADED_EVENT_WORLD_KEY, lastLoadedEventWorld},
        {CURRENT_HEAD_KEY, currentChefHead},
        {CURRENT_BODY_KEY, currentChefBody},
        {PLAYER_FLAG_KEY, playerFlags},
        {PLAYER_CURRENCY_KEY, currencyBank.Serialize()},
        {PLAYER_ITEM_INVENTORY_KEY, itemInventory.Serialize()},
        {CONVERTERS_KEY, SerializeEntityDataMap(converters)},
        {PLAYER_LEVEL_DATA_KEY, completedLevels},
        {TIME_STAMPS_KEY, timeStamps},
        {WATCH_AND_EARN_REFRESH_TIME_KEY, watchAndEarnRefreshTime},
        {WATCH_AND_EARN_REMAINING_KEY, remainingWatchAndEarns},
    };
    // The index and the time belong to the week, so the three are written together or not at all.
    // When they are missing, Deserialize leaves all three fields as they are.
    if (!currentRewardWeek.empty()) {
        record.Set(CURRENT_DAILY_REWARD_WEEK_KEY, SerializeObjectList(currentRewardWeek));
        record.Set(CURRENT_DAILY_REWARD_INDEX_KEY, dailyRewardWeekIndex);
        record.Set(LAST_DAILY_REWARD_TIME_KEY, lastDailyRewardTime);
    }
    record.Set(LAST_RATING_TIME_KEY, lastRatingPromptTime);
    record.Set(MUSIC_MUTED_KEY, musicMuted);
    record.Set(SFX_MUTED_KEY, sfxMuted);
    record.Set(METRICS_SAVE_KEY, trackedMetrics);
    record.Set(DAILY_TASKS_KEY, SerializeObjectList(dailyTasks));
    SerializeIfPresent(record, DAILY_TASK_REWARD_KEY, dailyPrize);
    record.Set(ACHIEVEMENTS_KEY, SerializeEntityDataMap(achievements));
    // With no current language the key is left out, and reading such a record does not switch the
    // language.
    if (const auto language = ServiceLocator::Get<LanguageManager>()->GetCurrentLanguage()) {
        record.Set(LOCALIZED_LANGUAGE_CODE_KEY, language->ID());
    }
    return record;
}

void PlayerData::Deserialize(const KeyedRecord& record) {
    // Has to come first: when it throws, the player's data is still as it was.
    RejectNullCollections(record);
    lastLoadedWorld = record.Get<std::string>(LAST_LOADED_WORLD_KEY);
    lastLoadedEventWorld = record.Get<std::string>(LAST_LOADED_EVENT_WORLD_KEY);
    currentChefHead = record.Get<std::string>(CURRENT_HEAD_KEY);
    currentChefBody = record.Get<std::string>(CURRENT_BODY_KEY);
    playerFlags = ReadSet(record, PLAYER_FLAG_KEY);
    currencyBank.Deserialize(record.RecordAt(PLAYER_CURRENCY_KEY));
    itemInventory.Deserialize(record.RecordAt(PLAYER_ITEM_INVENTORY_KEY));
    completedLevels = ReadSet(record, PLAYER_LEVEL_DATA_KEY);
    DeserializeTimeStamps(record);
    // Runs after the time stamps, so a stamp under an old key wins over one that the record lists
    // under the new id.
    ObsoleteDeserialize(record);
    // Falls back on the present value, so a fresh PlayerData whose record lacks the key keeps its
    // 3 uses.
    remainingWatchAndEarns = record.Get(WATCH_AND_EARN_REMAINING_KEY, remainingWatchAndEarns);
    watchAndEarnRefreshTime = record.Get(WATCH_AND_EARN_REFRESH_TIME_KEY, watchAndEarnRefreshTime);
    if (record.Contains(CURRENT_DAILY_REWARD_WEEK_KEY)) DeserializeRewardWeek(record);
    lastRatingPromptTime = record.Get<int64_t>(LAST_RATING_TIME_KEY);
    musicMuted = record.Get<bool>(MUSIC_MUTED_KEY);
    sfxMuted = record.Get<bool>(SFX_MUTED_KEY);
    DeserializeMetricsAndTasks(record);
    achievements = ServiceLocator::Get<DataManager>()->CreateAchievementInstances(record.ListAt(ACHIEVEMENTS_KEY));
    // Without the key the converters already held stay, whereas an empty list clears them.
    if (record.Contains(CONVERTERS_KEY)) converters = DeserializeEntityDataMap<Converter>(record, CONVERTERS_KEY);

    // Last, so that a record that turns out to be damaged leaves the language alone.
    if (record.Contains(LOCALIZED_LANGUAGE_CODE_KEY)) {
        ServiceLocator::Get<LanguageManager>()->SetLanguageByEntityID(
            record.Get<std::string>(LOCALIZED_LANGUAGE_CODE_KEY));
    }
}

void PlayerData::DeserializeMetricsAndTasks(const KeyedRecord& record) {
    // Each part is checked on its own, so a record that holds just one of them leaves the other as
    // it was.
    if (record.Contains(METRICS_SAVE_KEY)) {
        trackedMetrics = DeserializeDictionary<std::string, uint64_t>(record, METRICS_SAVE_KEY);
    }
    if (record.Contains(DAILY_TASKS_KEY)) DeserializeDailyTasks(record);
}

std::string PlayerData::ToString() const {
    // Goes through Serialize, so it gives the same content as a save and needs the LanguageManager
    // too.
    return Json::Write(Serialize());
}

void PlayerData::DeserializeTimeStamps(const KeyedRecord& record) {
    // Merges instead of replacing: defaults of a = 5 and b = 7 with a saved a = 9 give a = 9 and b
    // = 7.
    for (const auto& [id, stamp] : RequireRecord(record, TIME_STAMPS_KEY)) SetTimeStamp(id, stamp.As<int64_t>());
    // Moves a stamp from its old id to "day", over any "day" stamp just read. The old id is then
    // erased, so the next save holds the new one alone and a later read does not move it again.
    if (HasTimeStamp(DAILY_TASKS_TIMESTAMPS)) {
        SetTimeStamp(LAST_DAY_TIMESTAMPS, GetTimeStamp(DAILY_TASKS_TIMESTAMPS));
        timeStamps.erase(std::string(DAILY_TASKS_TIMESTAMPS));
    }
}

void PlayerData::ObsoleteDeserialize(const KeyedRecord& record) {
    // Pairs each old key of the record with the id its stamp now goes by.
    for (const auto& [key, stampID] :
         {std::pair(LIVES_USAGE_TIMESTAMP_KEY, PNConstants::PLAYER_LIVES_KEY),
          std::pair(CANDY_USAGE_TIMESTAMP_KEY, PNConstants::PLAYER_CANDY_KEY),
          std::pair(FEATURED_BUNDLE_PURCHASE_TIMESTAMP_KEY, PNConstants::FEATURED_BUNDLE_KEY)}) {
        if (record.Contains(key)) SetTimeStamp(stampID, record.Get<int64_t>(key));
    }
}

void PlayerData::DeserializeRewardWeek(const KeyedRecord& record) {
    // Kept apart from the member, which shrinks in the loop. With index 3 and days 1 and 2
    // dropped, comparing against the shrinking member would miss day 2 and end at 2 instead of 1.
    const int32_t savedIndex = record.Get<int32_t>(CURRENT_DAILY_REWARD_INDEX_KEY);
    dailyRewardWeekIndex = savedIndex;
    lastDailyRewardTime = record.Get<int64_t>(LAST_DAILY_REWARD_TIME_KEY);

    // The loop appends, so the days of an earlier week would otherwise stay in front.
    currentRewardWeek.clear();
    const JsonList& days = record.ListAt(CURRENT_DAILY_REWARD_WEEK_KEY);
    // Days count from 0. With index 3 and day 1 dropped, the list holds days 0, 2, 3 and so on,
    // and the index falls to 2, which is day 3 again. Dropping a day at or after the index leaves
    // the index alone; if it is day 3 itself, the index then points at day 4.
    for (int day = 0; day < std::ssize(days); ++day) {
        if (auto reward = ReadSavedReward(days[day].AsRecord())) {
            currentRewardWeek.push_back(std::move(reward));
        } else if (day < savedIndex) {
            // The index must go on pointing at the same reward.
            --dailyRewardWeekIndex;
        }
    }
}

void PlayerData::DeserializeDailyTasks(const KeyedRecord& record) {
    const auto dataManager = ServiceLocator::Get<DataManager>();
    dailyTasks = dataManager->CreateTaskInstances(record.ListAt(DAILY_TASKS_KEY));
    dailyPrize =
        record.Contains(DAILY_TASK_REWARD_KEY) ? ReadSavedReward(record.RecordAt(DAILY_TASK_REWARD_KEY)) : nullptr;
    // Covers both a record without a prize and a saved prize that ReadSavedReward turned down, so
    // the tasks get a newly drawn one.
    if (!dailyPrize) dailyPrize = dataManager->GetRandomDailyTaskReward();
    // Follows from the key being there, so an empty list sets it as well.
    hasDailyTasks = true;
}
