/*
 * Reads and writes the player's flags, metrics and time stamps, all of them held in playerData.
 * Writing a flag or a metric raises its event and then saves. Writing a time stamp does neither,
 * so a caller that needs it stored must save on its own.
 */
#include "progression/data_manager.h"

#include "engine/core/saturating.h"
#include "progression/clock/date_utils.h"
#include "progression/clock/time_manager.h"
#include "progression/player/player_data.h"

using namespace Corvane;

bool DataManager::HasPlayerFlag(const std::string& flagID) const {
    return playerData->PlayerHasFlag(flagID);
}

// The event is raised even if the flag was already set, so callers that care must check first.
void DataManager::SetPlayerFlag(const std::string& flagID) {
    playerData->SetPlayerFlag(flagID);
    OnPlayerFlagSet(flagID);
    Save();
}

void DataManager::RemovePlayerFlag(const std::string& flagID) {
    playerData->ClearPlayerFlag(flagID);
    OnPlayerFlagRemoved(flagID);
    Save();
}

uint64_t DataManager::GetMetric(const std::string& metric) const {
    return ValueOr(playerData->trackedMetrics, metric);
}

const OrderedMap<std::string, uint64_t>& DataManager::GetTrackedMetrics() const {
    return playerData->trackedMetrics;
}

// The other metric writers go through here. A new metric starts with an old value of 0, and
// listeners are told even if the value stays the same. Going from 5 to 8 raises the event with 8
// and 5.
void DataManager::SetMetric(const std::string& metricID, uint64_t value) {
    const uint64_t oldValue = std::exchange(playerData->trackedMetrics[metricID], value);
    updateEvents.Raise(metricID, value, oldValue);
    Save();
}

void DataManager::AdvanceMetric(const std::string& metric, uint64_t amount) {
    SetMetric(metric, GetMetric(metric) + amount);
}

void DataManager::ReduceMetric(const std::string& metric, uint64_t amount) {
    SetMetric(metric, GetMetric(metric) - amount);
}

void DataManager::AddMetricUpdateListener(const std::string& metricID, MetricUpdateDelegate handler) {
    updateEvents.Add(metricID, std::move(handler));
}

void DataManager::RemoveMetricUpdateListener(const std::string& metricID, const MetricUpdateDelegate& handler) {
    updateEvents.Remove(metricID, handler);
}

bool DataManager::HasTimeStamp(const std::string& id) const {
    return playerData->HasTimeStamp(id);
}

int64_t DataManager::GetTimeStamp(const std::string& id) const {
    return playerData->GetTimeStamp(id);
}

bool DataManager::IsBeforeTimestamp(const std::string& id) const {
    return TimeManager::IsBeforeTimestamp(GetTimeStamp(id));
}

int64_t DataManager::TimeTillTimeStamp(const std::string& id) const {
    return TimeManager::TimeTillTimeStamp(GetTimeStamp(id));
}

// Does not save, and neither do the other time stamp writers below.
void DataManager::SetTimeStamp(const std::string& id, int64_t value) {
    playerData->SetTimeStamp(id, value);
}

void DataManager::SetTimeStampToNow(const std::string& id) {
    SetTimeStamp(id, DateUtils::UnixTime());
}

void DataManager::IncreaseTimeStamp(const std::string& id, int64_t seconds) {
    playerData->IncreaseTimeStamp(id, seconds);
}

void DataManager::DecreaseTimeStamp(const std::string& id, int64_t seconds) {
    playerData->DecreaseTimeStamp(id, seconds);
}

// Counts the interval borders between two moments, not the full intervals elapsed. With an
// interval of 10, 9 and 11 are 1 apart, but 11 and 19 are 0 apart. The order of a and b does not
// matter, and an interval of 0 gives 0 instead of a division by zero.
int64_t DataManager::IntervalDifference(int64_t a, int64_t b, int64_t interval) {
    return interval == 0 ? 0 : std::max(a, b) / interval - std::min(a, b) / interval;
}

int64_t DataManager::GetDayDifferenceFromLastPlayed() const {
    // The stamp is shifted by the reset offset to match DayResetOffsetNow. The saturating sum
    // keeps an extreme stamp from overflowing.
    const int64_t lastPlayed = SaturatingAdd(GetTimeStamp(PlayerData::LAST_DAY_TIMESTAMPS), DayResetOffset());
    return IntervalDifference(lastPlayed, ServiceLocator::Get<TimeManager>()->DayResetOffsetNow(), DateUtils::UNIX_DAY);
}
