/*
 * Turns each report into a small record and sends it through Append to one log file. Start opens
 * that path and subscribes to the engine's pauses, from which the usage events are made.
 */
#include "platform/local/local_analytics.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "platform/local/local_files.h"

void LocalAnalytics::Start(const std::string&, const std::string&) {
    // `exchange` gives the old value, so a second Start leaves here and does not subscribe to
    // OnPause twice.
    if (std::exchange(started, true)) return;
    Engine::Current().OnPause.Add(this, &LocalAnalytics::HandlePause);
    // Logs the first app_entered by hand. `started` is already true by now, or Append would drop
    // it.
    HandlePause(false);
}

void LocalAnalytics::SetUserID(const std::string& userID) {
    Append({{"userId", userID}});
}

void LocalAnalytics::LogEvent(const std::string& name, const KeyedRecord& parameters) {
    Append({{"event", name}, {"params", parameters}});
}

void LocalAnalytics::SetUserProperties(const KeyedRecord& properties) {
    Append({{"userProperties", properties}});
}

void LocalAnalytics::UnsetUserProperty(const std::string& property) {
    Append({{"unsetUserProperty", property}});
}

void LocalAnalytics::LogRevenue(const std::string& productID, int quantity, double price) {
    Append({{"revenue", KeyedRecord{{"productId", productID}, {"quantity", quantity}, {"price", price}}}});
}

void LocalAnalytics::HandlePause(bool paused) {
    if (usageEvents) LogEvent(paused ? "app_left" : "app_entered", {{"time", Time::DeviceClock().UnixSeconds()}});
}

void LocalAnalytics::Append(const KeyedRecord& line) const {
    // Records that come before Start are dropped, not kept for later.
    if (started) LocalFiles::AppendLine(LOG_FILE, line);
}
