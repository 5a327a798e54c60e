/*
 * Implements the two places where analytics end up: the player's backend record and the analytics
 * service. The backend platform looks up the login anew on each call, so it begins to write as
 * soon as the player is logged in, while the service platform starts its service once and then
 * forwards. In both, a single property takes the path of a whole set.
 */
#include "services/analytics/analytics_platforms.h"

#include "app/settings.h"
#include "engine/core/log.h"
#include "platform/analytics_service.h"
#include "platform/backend_service.h"
#include "platform/device.h"

namespace Corvane::inline Analytics {
namespace {

// Null means not logged in, and callers skip the write. The pointer is borrowed from Platform.
IBackendService* LoggedInBackend() {
    IBackendService* backend = Platform::Get().backend.get();
    return backend->IsLoggedIn() ? backend : nullptr;
}

IAnalyticsService& Service() {
    return *Platform::Get().analytics;
}

} // namespace

void BackendAnalyticsPlatform::LogEvent(const std::string& eventID, const KeyedRecord& parameters) {
    if (auto* backend = LoggedInBackend()) backend->WritePlayerEvent(eventID, parameters, ErrorLogger());
}

void BackendAnalyticsPlatform::SetUserProperties(const KeyedRecord& properties) {
    IBackendService::Texts entries;
    for (const auto& [id, value] : properties) {
        // The backend keeps text only. Text goes in as it is, since JSON would put quotes around
        // it; other values become JSON, so 5 is stored as "5" and true as "true".
        entries[id] = value.IsText() || value.IsNull() ? value.As<std::string>() : Json::Write(value);
    }
    if (auto* backend = LoggedInBackend()) backend->UpdateUserData(entries, {}, ErrorLogger());
}

void BackendAnalyticsPlatform::SetUserProperty(const std::string& propertyID, const JsonValue& value) {
    SetUserProperties({{propertyID, value}});
}

void BackendAnalyticsPlatform::UnsetUserProperty(const std::string& propertyID) {
    // The second argument lists the keys to remove, and the empty first one means that nothing is
    // written.
    if (auto* backend = LoggedInBackend()) backend->UpdateUserData({}, {propertyID}, ErrorLogger());
}

Callback<const std::string&> BackendAnalyticsPlatform::ErrorLogger() {
    return {this, [](const std::string& report) { Log::Error("[Backend Analytics]: {0}", report); }};
}

void AnalyticsServicePlatform::Initialize() {
    // The same identifier goes to Start and SetUserID, so to this service the user is the device
    // and not the backend player.
    const std::string deviceID = Platform::Get().device->UniqueIdentifier();
    Service().SetLogging(true);
    Service().SetUsageEvents(true);
    Service().Start(Settings::Get("analyticsKey"), deviceID);
    Service().SetUserID(deviceID);
}

void AnalyticsServicePlatform::LogEvent(const std::string& eventID, const KeyedRecord& parameters) {
    Service().LogEvent(eventID, parameters);
}

// The service takes the amount before the price, the reverse of the order here.
void AnalyticsServicePlatform::LogRevenue(const std::string& productID, float cost, int amount) {
    // By way of JSON, 4.99f becomes 4.99 and not 4.989999771.
    Service().LogRevenue(productID, amount, JsonValue(cost).As<double>());
}

void AnalyticsServicePlatform::SetUserProperties(const KeyedRecord& properties) {
    Service().SetUserProperties(properties);
}

void AnalyticsServicePlatform::SetUserProperty(const std::string& propertyID, const JsonValue& value) {
    SetUserProperties({{propertyID, value}});
}

void AnalyticsServicePlatform::UnsetUserProperty(const std::string& propertyID) {
    Service().UnsetUserProperty(propertyID);
}

} // namespace Corvane::inline Analytics
