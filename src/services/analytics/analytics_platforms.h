#pragma once

#include "services/analytics/abstract_analytics_platform.h"

namespace Corvane::inline Analytics {

/// Writes events and user properties to the backend. What comes while it is not logged in is dropped.
class BackendAnalyticsPlatform : public AbstractAnalyticsPlatform, public IUserPropertyTracker {
public:
    std::string PlatformID() const override { return "BackendAnalytics"; }
    void Initialize() override {}
    void LogEvent(const std::string& eventID, const KeyedRecord& parameters) override;

    void SetUserProperties(const KeyedRecord& properties) override;
    void SetUserProperty(const std::string& propertyID, const JsonValue& value) override;
    void UnsetUserProperty(const std::string& propertyID) override;

private:
    Callback<const std::string&> ErrorLogger();
};

/// Hands events, user properties and revenue to the analytics service.
class AnalyticsServicePlatform : public AbstractAnalyticsPlatform, public IUserPropertyTracker, public IRevenueTracker {
public:
    std::string PlatformID() const override { return "AnalyticsService"; }
    void Initialize() override;
    void LogEvent(const std::string& eventID, const KeyedRecord& parameters) override;

    void LogRevenue(const std::string& productID, float cost, int amount) override;
    void SetUserProperties(const KeyedRecord& properties) override;
    void SetUserProperty(const std::string& propertyID, const JsonValue& value) override;
    void UnsetUserProperty(const std::string& propertyID) override;
};

} // namespace Corvane::inline Analytics
