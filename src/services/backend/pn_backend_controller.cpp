/*
 * Keeps a login alive and polls the backend for configuration, with `LateStep` as the driver. A
 * login answer delivers title data and the player's read-only data in one go, then starts the
 * periodic refreshes. Each refresh clears its own due time while its request is in flight, and the
 * answer or the failure sets the next one. Changes only raise a flag, and `LateStep` turns that
 * into one file write.
 */
#include "services/backend/pn_backend_controller.h"

#include <cmath>

#include "app/settings.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/core/connectivity_tester.h"
#include "platform/device.h"

namespace {

IBackendService& Backend() {
    return *Platform::Get().backend;
}

// Due times are set and compared with this same device clock, in whole seconds.
int64_t Now() {
    return Time::DeviceClock().UnixSeconds();
}

// Android and iPhone identify themselves with model and operating system as well; any other
// platform logs in with its unique identifier as a custom id.
IBackendService::LoginRequest DeviceLogin() {
    using enum IBackendService::LoginRequest::Kind;
    IDevice& device = *Platform::Get().device;
    switch (device.GetRuntimePlatform()) {
        case RuntimePlatform::Android:
            return {AndroidDevice, device.UniqueIdentifier(), device.Model(), device.OperatingSystem()};
        case RuntimePlatform::IPhonePlayer:
            return {IOSDevice, device.UniqueIdentifier(), device.Model(), device.OperatingSystem()};
        default: return {CustomID, device.UniqueIdentifier()};
    }
}

} // namespace

void PNBackendController::Initialize() {
    // A second run would add the connectivity handler again and start another login.
    if (isInitialized) return;
    Corvane::ConnectivityTester::Instance()->OnConnectivityChange.Add(this,
                                                                      &PNBackendController::HandleConnectivityChange);
    TryLogin();
    // Fills in the values of the last run, so lookups have something to answer with while the
    // login is under way.
    LoadSavedCacheFile();
    isInitialized = true;
}

void PNBackendController::LateStep() {
    if (!isInitialized) return;
    // The countdown runs only while disconnected and reachable. `TryLogin` moves the state to
    // Connecting, which stops further attempts until the answer arrives.
    if (backendConnectionState == ConnectionState::Disconnected &&
        Corvane::ConnectivityTester::Instance()->InternetReachable()) {
        retyLoginTimer -= Time::DeltaTime();
        if (retyLoginTimer < 0) TryLogin();
    }
    if (!IsConnected()) return;

    const int64_t now = Now();
    // The test for a positive due time keeps out `NOT_SCHEDULED`, which is -1 and would otherwise
    // count as long overdue.
    if (nextTitleDataRefresh > 0 && nextTitleDataRefresh < now) RefreshTitleData();
    if (nextReadOnlyPlayerDataRefresh > 0 && nextReadOnlyPlayerDataRefresh <= now) RefreshReadOnlyPlayerData();
    if (nextSegmentRefresh > 0 && nextSegmentRefresh < now) RefreshPlayerSegments();
    // Reached only while connected, so a save requested earlier waits for the login. Several
    // requests within a frame end in one write.
    if (saveRequired) SaveCacheFile();
}

void PNBackendController::TryLogin() {
    Backend().SetTitleID(Settings::Get("BackendProductionID"));
    Backend().Login(DeviceLogin(), {this, &PNBackendController::OnLoginSuccess},
                    {this, &PNBackendController::OnLoginFailure});
    backendConnectionState = ConnectionState::Connecting;
}

void PNBackendController::OnLoginSuccess(const IBackendService::LoginResult& result) {
    backendConnectionState = ConnectionState::Connected;
    PrintBackendLog("Logged in.");
    // Has to come before the calls below: title data is matched against this player's segments,
    // and an answer with segments is dropped when there is no player.
    currentPlayerInfo.emplace(result.playerID, result.entityKey);
    HandleCombinedInfoResult(result.info);
    RefreshPlayerSegments();
    // The login answer already carried both kinds of data, so their first refresh is a full period
    // away. Segments are not part of it; they were requested above and schedule themselves.
    nextReadOnlyPlayerDataRefresh = Now() + playerDataRefreshPeriod;
    nextTitleDataRefresh = Now() + titleDataRefreshTime;
    OnBackendConnectionSuccess();
}

void PNBackendController::OnLoginFailure(const std::string& report) {
    backendConnectionState = ConnectionState::Disconnected;
    currentBackoffValue = std::min(currentBackoffValue + 1, MAX_BACKOFF_VALUE);
    // The wait is random within a range that doubles with each failure: 1 to 2 seconds after the
    // first, 2 to 4 after the second, and 16 to 32 from the fifth on, where the cap of 5 holds.
    retyLoginTimer = Random::Range(std::exp2(currentBackoffValue - 1), std::exp2(currentBackoffValue));
    PrintBackendError(report);
}

void PNBackendController::HandleConnectivityChange(bool reachable) {
    // Logs in at once when the network returns, without waiting for the retry timer to run out.
    if (reachable && !Backend().IsLoggedIn()) TryLogin();
}

void PNBackendController::HandleCombinedInfoResult(const IBackendService::CombinedInfo& info) {
    ParseTitleData(info.titleData);
    backendPlayerReadOnlyData = info.readOnlyData.records;
    readOnlyDataVersion = info.readOnlyData.version;
    // `ParseTitleData` has already called the listeners, but before the player's own records were
    // replaced. Those take precedence over title data, so the listeners are called again.
    TriggerDataListeners();
    Save();
}

// Asks for everything now, outside the timers. The due times of title and read-only data stay as
// they are, so a failure here needs no more than a log entry.
void PNBackendController::RefreshAllData() {
    if (!currentPlayerInfo) return;
    Backend().GetCombinedInfo(currentPlayerInfo->PlayerID(), {this, &PNBackendController::HandleCombinedInfoResult},
                              {this, &PNBackendController::HandleBackendError});
    RefreshPlayerSegments();
}

void PNBackendController::RefreshTitleData() {
    // Unscheduled while in flight; otherwise `LateStep` would send another request on the next
    // frame.
    nextTitleDataRefresh = NOT_SCHEDULED;
    const auto onResult = [this](const IBackendService::Texts& texts) {
        ParseTitleData(texts);
        nextTitleDataRefresh = Now() + titleDataRefreshTime;
    };
    Backend().GetTitleData({this, onResult}, RetryAfter(nextTitleDataRefresh, titleDataRefreshTime));
}

void PNBackendController::RefreshReadOnlyPlayerData() {
    nextReadOnlyPlayerDataRefresh = NOT_SCHEDULED;
    // The player is present here because this refresh is first scheduled by `OnLoginSuccess`,
    // after it has set one. The version held is sent along, or none if no data has been received.
    Backend().GetReadOnlyData(currentPlayerInfo->PlayerID(), readOnlyDataVersion,
                              {this, &PNBackendController::HandleReadOnlyPlayerDataUpdate},
                              RetryAfter(nextReadOnlyPlayerDataRefresh, playerDataRefreshPeriod));
}

void PNBackendController::HandleReadOnlyPlayerDataUpdate(const IBackendService::ReadOnlyData& data) {
    // Only a newer version replaces the records. With version 7 held, an answer of 7 just sets the
    // next due time, while 8 also calls the listeners and asks for a save.
    if (!readOnlyDataVersion || *readOnlyDataVersion < data.version) {
        readOnlyDataVersion = data.version;
        backendPlayerReadOnlyData = data.records;
        TriggerDataListeners();
        Save();
    }
    nextReadOnlyPlayerDataRefresh = Now() + playerDataRefreshPeriod;
}

void PNBackendController::RefreshPlayerSegments() {
    nextSegmentRefresh = NOT_SCHEDULED;
    const auto onResult = [this](const std::vector<std::string>& segmentIDs) {
        // Scheduled before parsing, because parsing calls listeners. One that starts a new segment
        // refresh must not have its in-flight mark overwritten afterwards.
        nextSegmentRefresh = Now() + playerSegmentRefreshTime;
        ParsePlayerSegments(segmentIDs);
    };
    Backend().GetPlayerSegments({this, onResult}, RetryAfter(nextSegmentRefresh, playerSegmentRefreshTime));
}

// Builds the failure handler shared by the timed refreshes. It keeps a reference to `nextRefresh`
// until the answer comes, so the argument must be a member of the controller and not a local. A
// failure at second 1000 with a period of 60 makes the next attempt due at 1060.
IBackendService::ErrorCallback PNBackendController::RetryAfter(int64_t& nextRefresh, int64_t period) {
    return {this, [this, &nextRefresh, period](const std::string& report) {
                HandleBackendError(report);
                nextRefresh = Now() + period;
            }};
}

void PNBackendController::HandleBackendError(const std::string& report) {
    PrintBackendError(report);
}

void PNBackendController::PrintBackendError(const std::string& report) {
    Log::Error("[Backend]: {0}", report);
}

void PNBackendController::PrintBackendLog(const std::string& message) {
    Log::Info("[Backend]: {0}", message);
}
