#pragma once

#include <optional>
#include <string>

#include "engine/core/format.h"
#include "engine/json/json_value.h"
#include "engine/scene/component.h"
#include "framework/core/service_locator.h"
#include "services/backend/backend_player_info.h"
#include "services/backend/backend_title_data.h"

/// The game's client of the backend, for the whole run. It logs the device in, keeps the remote configuration fresh
/// on timers, and caches it in a file so that the last known values answer before a login or without one.
///
/// A key's value is the player's own, else the title's for the player's segment, else the caller's default.
class PNBackendController : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"PNBackendController"};

    enum class ConnectionState { Disconnected, Connecting, Connected };
    enum class BackendObjectType { String, Number, True, False, Null };
    using BackendDataListenerDelegate = Callback<const std::string&>;

    void Initialize();

    ConnectionState BackendConnectionState() const { return backendConnectionState; }
    bool IsConnected() const { return backendConnectionState == ConnectionState::Connected; }
    /// None until the cache file or a login has supplied it.
    const std::optional<BackendPlayerInfo>& CurrentPlayerInfo() const { return currentPlayerInfo; }

    bool HasConfigurationValue(std::string_view key) const { return GetConfigurationValue(key).has_value(); }
    std::optional<std::string> GetConfigurationValue(std::string_view key) const;
    /// A remote text that is not a T gives the default too.
    template <class T>
    T GetConfigurationValue(std::string_view key, T defaultValue) const;
    /// So does a number below the least that the caller can use, such as a price below zero.
    template <class T>
    T GetConfigurationValue(std::string_view key, T defaultValue, T least) const;

    /// The listener hears the key's value whenever it may have changed.
    void AddDataListener(const std::string& key, BackendDataListenerDelegate listener);
    void RemoveDataListener(const std::string& key, const BackendDataListenerDelegate& listener);

    void RefreshAllData();
    void Save() { saveRequired = true; }

    static BackendObjectType DetermineObjectType(std::string_view text);

    Event<> OnBackendConnectionSuccess;
    Event<> OnPlayerSegmentUpdate;

private:
    static constexpr float MAX_BACKOFF_VALUE = 5;
    static constexpr int64_t NOT_SCHEDULED = -1;

    void LateStep() override;

    void TryLogin();
    void OnLoginSuccess(const IBackendService::LoginResult& result);
    void OnLoginFailure(const std::string& report);
    void HandleConnectivityChange(bool reachable);
    void HandleCombinedInfoResult(const IBackendService::CombinedInfo& info);
    void HandleBackendError(const std::string& report);
    static void PrintBackendError(const std::string& report);
    static void PrintBackendLog(const std::string& message);

    void RefreshTitleData();
    void RefreshReadOnlyPlayerData();
    void RefreshPlayerSegments();
    void HandleReadOnlyPlayerDataUpdate(const IBackendService::ReadOnlyData& data);
    IBackendService::ErrorCallback RetryAfter(int64_t& nextRefresh, int64_t period);

    void ParseTitleData(const IBackendService::Texts& texts);
    void ParsePlayerSegments(const std::vector<std::string>& segmentIDs);
    void UpdateTitleDataWithPlayerSegments();
    void TriggerDataListeners();
    void NotifyListeners(const std::string& key);
    /// Once for each key and text.
    void ReportUnusableValue(std::string_view key, const std::string& text, std::string_view why) const;

    void SaveCacheFile();
    void LoadSavedCacheFile();
    void ReadCache(const KeyedRecord& cache);

    ConnectionState backendConnectionState = ConnectionState::Disconnected;
    bool isInitialized = false;
    bool saveRequired = false;
    float currentBackoffValue = 0;
    float retyLoginTimer = 0;

    // Periods in seconds, and when each refresh is due. A refresh that is in flight is not scheduled.
    int64_t playerSegmentRefreshTime = 60;
    int64_t playerDataRefreshPeriod = 60;
    int64_t titleDataRefreshTime = 3600;
    int64_t nextSegmentRefresh = NOT_SCHEDULED;
    int64_t nextReadOnlyPlayerDataRefresh = NOT_SCHEDULED;
    int64_t nextTitleDataRefresh = NOT_SCHEDULED;

    std::optional<BackendPlayerInfo> currentPlayerInfo;
    std::optional<uint32_t> readOnlyDataVersion;
    OrderedMap<std::string, UserDataRecord> backendPlayerReadOnlyData;
    OrderedMap<std::string, BackendTitleData> titleData;
    OrderedMap<std::string, Event<const std::string&>> backendValueListeners;
    mutable OrderedSet<std::string> reportedValues;
};

template <class T>
T PNBackendController::GetConfigurationValue(std::string_view key, T defaultValue) const {
    const auto text = GetConfigurationValue(key);
    if (!text) return defaultValue;
    try {
        return JsonValue(*text).As<T>();
    } catch (const JsonError&) {
        ReportUnusableValue(key, *text, "is of the wrong kind");
        return defaultValue;
    }
}

template <class T>
T PNBackendController::GetConfigurationValue(std::string_view key, T defaultValue, T least) const {
    const T value = GetConfigurationValue(key, defaultValue);
    if (value >= least) return value;
    if (const auto text = GetConfigurationValue(key)) ReportUnusableValue(key, *text, Format("is below {0}", least));
    return defaultValue;
}
