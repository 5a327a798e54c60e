#pragma once

#include <string>

#include "platform/platform.h"

class KeyedRecord;

/// The service that collects what players do. It takes nothing before Start.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Whether the service reports its own troubles in the game's log.
    virtual void SetLogging(bool on) = 0;
    /// Whether it adds events of its own when a use of the game begins and ends.
    virtual void SetUsageEvents(bool on) = 0;
    virtual void Start(const std::string& key, const std::string& userID) = 0;
    virtual void SetUserID(const std::string& userID) = 0;

    virtual void LogEvent(const std::string& name, const KeyedRecord& parameters) = 0;
    virtual void SetUserProperties(const KeyedRecord& properties) = 0;
    virtual void UnsetUserProperty(const std::string& property) = 0;
    virtual void LogRevenue(const std::string& productID, int quantity, double price) = 0;
};
