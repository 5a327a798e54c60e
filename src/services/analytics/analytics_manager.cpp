/*
 * Builds the analytics platforms from their templates and fans each call out to them. Initialize
 * fills one map of all the platforms and two lists of those with extra abilities; events go
 * through the map, properties and revenue through the lists. Before Initialize these are empty, so
 * calls reach nobody and are not kept for later.
 */
#include "services/analytics/analytics_manager.h"

namespace Corvane::inline Analytics {

AnalyticsManager::AnalyticsManager(PlatformTemplates platformTemplates)
    : analyticsPlatformTemplates(std::move(platformTemplates)) {}

void AnalyticsManager::Initialize() {
    if (initialized) return;
    for (const auto& platformTemplate : analyticsPlatformTemplates) {
        const auto platform = platformTemplate.Instantiate(Object());
        analyticsPlatformMap[platform->PlatformID()] = platform;
        // What a platform implements decides which lists it joins, so a new kind needs no
        // registration beyond its template.
        if (auto* tracker = dynamic_cast<IUserPropertyTracker*>(platform.Get()))
            userPropertyTrackers.push_back(tracker);
        if (auto* tracker = dynamic_cast<IRevenueTracker*>(platform.Get())) revenueTrackers.push_back(tracker);
        platform->Initialize();
    }
    JsonList platformIDs;
    for (const auto& [id, platform] : analyticsPlatformMap) platformIDs.emplace_back(id);
    // Sent after the loop, so that each platform is ready and the list is complete. The call is
    // virtual: a subclass's override runs here, while Initialized() is still false.
    RegisterEvent("AnalyticsEnabled", {{"AnalyticsManagers", platformIDs}});
    initialized = true;
}

void AnalyticsManager::RegisterEvent(const std::string& eventID, KeyedRecord parameters) {
    for (const auto& [id, platform] : analyticsPlatformMap) platform->LogEvent(eventID, parameters);
}

void AnalyticsManager::LogRevenue(const std::string& productID, float cost, int amount) {
    for (IRevenueTracker* tracker : revenueTrackers) tracker->LogRevenue(productID, cost, amount);
}

void AnalyticsManager::SetUserProperty(const std::string& propertyID, const JsonValue& value) {
    for (IUserPropertyTracker* tracker : userPropertyTrackers) tracker->SetUserProperty(propertyID, value);
}

void AnalyticsManager::SetUserProperties(const KeyedRecord& properties) {
    for (IUserPropertyTracker* tracker : userPropertyTrackers) tracker->SetUserProperties(properties);
}

void AnalyticsManager::UnsetUserProperty(const std::string& propertyID) {
    for (IUserPropertyTracker* tracker : userPropertyTrackers) tracker->UnsetUserProperty(propertyID);
}

} // namespace Corvane::inline Analytics
