#pragma once

#include "engine/core/log.h"
#include "engine/core/ordered.h"
#include "engine/scene/template.h"
#include "framework/core/service_locator.h"
#include "services/analytics/abstract_analytics_platform.h"

namespace Corvane::inline Analytics {

/// Hands every event, user property and purchase to each analytics platform that takes it, in the order of their
/// templates. Lives for the whole run.
class AnalyticsManager : public Component {
public:
    static constexpr ServiceAttribute SERVICE{"AnalyticsManager"};
    using PlatformTemplates = std::vector<Template<AbstractAnalyticsPlatform>>;

    explicit AnalyticsManager(PlatformTemplates platformTemplates);

    virtual void Initialize();
    bool Initialized() const { return initialized; }

    virtual void RegisterEvent(const std::string& eventID, KeyedRecord parameters = {});
    virtual void LogRevenue(const std::string& productID, float cost, int amount);
    void SetUserProperty(const std::string& propertyID, const JsonValue& value);
    void SetUserProperties(const KeyedRecord& properties);
    void UnsetUserProperty(const std::string& propertyID);

    template <class T>
    Ref<T> GetAnalyticsPlatform(const std::string& platformID) const {
        const Ref<T> platform = ValueOr(analyticsPlatformMap, platformID).template As<T>();
        if (!platform) {
            Log::Error("Can't find analytics platform with ID {0} and type {1}.", platformID, TypeName(typeid(T)));
        }
        return platform;
    }

private:
    PlatformTemplates analyticsPlatformTemplates;
    OrderedMap<std::string, Ref<AbstractAnalyticsPlatform>> analyticsPlatformMap;
    // The platforms are children of this object, so they outlast these pointers.
    std::vector<IUserPropertyTracker*> userPropertyTrackers;
    std::vector<IRevenueTracker*> revenueTrackers;
    bool initialized = false;
};

} // namespace Corvane::inline Analytics
