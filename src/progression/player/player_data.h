#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/player/inventory.h"

class AchievementInstance;
class Converter;
class ItemReward;
class NodeData;
class TaskInstance;

/// Everything the game remembers about the player: the "playerData" of the save file. It is plain data that raises no
/// events and asks for no saves, so only the DataManager, which owns it, and the converters change it.
class PlayerData : public Corvane::ISerializable, public Tracked {
public:
    using TimeStampMap = OrderedMap<std::string, int64_t>;
    using ConverterMap = OrderedMap<std::string, std::shared_ptr<Converter>>;

    static constexpr int64_t NO_TIME_STAMP = -1;
    /// The stamp of the start-up at which the day last turned over.
    static constexpr const char* LAST_DAY_TIMESTAMPS = "day";
    static constexpr const char* HAS_CLAIMED_START_CURRENCY_FLAG = "hasClaimedStartingCurrency";

    /// The default stamps stay in place of those that a record read later on does not have.
    explicit PlayerData(TimeStampMap defaultTimeStamps = {});

    void SetInventory(const Inventory& newInventory) { itemInventory = newInventory.Clone(); }
    void SetCurrency(const Inventory& newCurrencyInventory) { currencyBank = newCurrencyInventory.Clone(); }

    bool PlayerHasFlag(const std::string& flagToCheck) const;
    void SetPlayerFlag(const std::string& flag);
    void ClearPlayerFlag(const std::string& flag);

    const TimeStampMap& TimeStamps() const { return timeStamps; }
    bool HasTimeStamp(const std::string& timeStampID) const;
    /// An absent stamp counts as NO_TIME_STAMP, also when it is increased or decreased.
    int64_t GetTimeStamp(const std::string& timeStampID) const;
    void SetTimeStamp(const std::string& timeStampID, int64_t newTimeStamp);
    void IncreaseTimeStamp(const std::string& timeStampID, int64_t increaseDuration);
    void DecreaseTimeStamp(const std::string& timeStampID, int64_t decreaseDuration);
    void SetTimeStamps(TimeStampMap newTimeStamps) { timeStamps = std::move(newTimeStamps); }

    const ConverterMap& Converters() const { return converters; }
    bool HasConverter(const std::string& converterID) const;
    std::shared_ptr<Converter> GetConverter(const std::string& converterID) const;
    void AddConverter(std::shared_ptr<Converter> converter);
    void RemoveConverter(const Converter& converter);
    void SetConverters(ConverterMap newConverters) { converters = std::move(newConverters); }

    /// Collects what the levels of these nodes make use of. The result is not saved.
    void DetermineSeenItems(const std::vector<std::shared_ptr<NodeData>>& reachableNodes);

    KeyedRecord Serialize() const override;
    /// Also switches the game to the record's language. Throws JsonError for a value of the wrong kind.
    void Deserialize(const KeyedRecord& record) override;
    /// Reads the metrics and daily tasks, which old save files keep beside the record rather than in it.
    void DeserializeMetricsAndTasks(const KeyedRecord& record);
    std::string ToString() const;

    std::string lastLoadedWorld;
    std::string lastLoadedEventWorld;
    std::string currentChefHead;
    std::string currentChefBody;
    OrderedSet<std::string> playerFlags;
    Inventory currencyBank;
    Inventory itemInventory;
    OrderedSet<std::string> completedLevels;
    OrderedMap<std::string, uint64_t> trackedMetrics;

    int64_t watchAndEarnRefreshTime = 0;
    int32_t remainingWatchAndEarns = 3;

    std::vector<std::shared_ptr<ItemReward>> currentRewardWeek;
    int32_t dailyRewardWeekIndex = 0;
    int64_t lastDailyRewardTime = 0;

    std::vector<std::shared_ptr<TaskInstance>> dailyTasks;
    std::shared_ptr<ItemReward> dailyPrize;
    /// Whether tasks were drawn or read; the list may be empty even so.
    bool hasDailyTasks = false;
    OrderedMap<std::string, std::shared_ptr<AchievementInstance>> achievements;

    int64_t lastRatingPromptTime = 0;
    bool musicMuted = false;
    bool sfxMuted = false;

    OrderedSet<std::string> seenIngredientsInWorld;
    OrderedSet<std::string> seenAppliancesInWorld;

private:
    void DeserializeTimeStamps(const KeyedRecord& record);
    void ObsoleteDeserialize(const KeyedRecord& record);
    void DeserializeRewardWeek(const KeyedRecord& record);
    void DeserializeDailyTasks(const KeyedRecord& record);

    TimeStampMap timeStamps;
    ConverterMap converters;
};
