#pragma once

#include <string>

#include "engine/json/json_value.h"
#include "engine/scene/component.h"

namespace Corvane::inline Analytics {

/// An adapter to one outside service that takes analytics events. A child of the manager, for the whole run.
class AbstractAnalyticsPlatform : public Component {
public:
    virtual std::string PlatformID() const = 0;
    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventID, const KeyedRecord& parameters) = 0;
};

/// For a platform that also keeps facts about the player.
class IUserPropertyTracker {
public:
    virtual ~IUserPropertyTracker() = default;

    virtual void SetUserProperties(const KeyedRecord& properties) = 0;
    virtual void SetUserProperty(const std::string& propertyID, const JsonValue& value) = 0;
    virtual void UnsetUserProperty(const std::string& propertyID) = 0;
};

/// For a platform that also counts real-money purchases.
class IRevenueTracker {
public:
    virtual ~IRevenueTracker() = default;

    /// One purchase of `amount` units at `cost` US dollars.
    virtual void LogRevenue(const std::string& productID, float cost, int amount) = 0;
};

} // namespace Corvane::inline Analytics
