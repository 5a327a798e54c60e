/*
 * Declares an analytics service that writes to a file, with two flags deciding what gets there.
 * SetUsageEvents has to come before Start if the first app_entered is to be logged.
 */
#pragma once

#include "engine/core/tracked.h"
#include "platform/analytics_service.h"

/// Appends events, user properties and revenue to a log in the data folder.
class LocalAnalytics final : public IAnalyticsService, public Tracked {
public:
    // Public because LocalSocial appends its activations to the same log.
    static constexpr const char* LOG_FILE = "analytics.jsonl";

    void SetLogging(bool) override {}
    void SetUsageEvents(bool on) override { usageEvents = on; }
    void Start(const std::string& key, const std::string& userID) override;
    void SetUserID(const std::string& userID) override;

    void LogEvent(const std::string& name, const KeyedRecord& parameters) override;
    void SetUserProperties(const KeyedRecord& properties) override;
    void UnsetUserProperty(const std::string& property) override;
    void LogRevenue(const std::string& productID, int quantity, double price) override;

private:
    void HandlePause(bool paused);
    void Append(const KeyedRecord& line) const;

    // Set by the first Start and not cleared again.
    bool started = false;
    bool usageEvents = false;
};
