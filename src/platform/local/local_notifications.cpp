/*
 * Keeps a schedule of notifications by id, compares it with the device clock at the end of each
 * frame and stores it as JSON. Sending, cancelling and falling due only set a changed flag, and
 * SaveIfChanged does the writing, from Poll or when the engine quits. Poll takes the due entries
 * out through TakeDue, then raises OnReceived and OnDisplay for them.
 */
#include "platform/local/local_notifications.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/local/local_files.h"

namespace {

constexpr std::string_view FILE_NAME = "notification_schedule.json";

} // namespace

// Load has to come first, so that TakeDue finds the stored entries. Its result is dropped, which
// removes overdue single entries and moves repeating ones on without raising an event.
LocalNotifications::LocalNotifications() {
    Load();
    TakeDue();
    Engine::On(Phase::EndOfFrame).Add(this, &LocalNotifications::Poll);
    Engine::Current().OnQuit.Add(this, &LocalNotifications::SaveIfChanged);
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    // Only the id is kept. Registering a known one inserts nothing and so causes no write.
    changed |= channels.insert(channel.id).second;
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelID, int32_t id) {
    if (!channels.contains(channelID)) return Log::Warning("There is no notification channel {0}.", channelID);
    schedule[id] = notification;
    changed = true;
}

void LocalNotifications::Cancel(int32_t id) {
    changed |= schedule.erase(id) > 0;
    RemoveDisplayed(id);
}

void LocalNotifications::CancelAll() {
    changed |= !std::exchange(schedule, {}).empty();
    RemoveAllDisplayed();
}

void LocalNotifications::Poll() {
    // The loop runs over a separate map, so a handler may send or cancel without disturbing it.
    for (const auto& [id, notification] : TakeDue()) {
        // Marked as displayed before OnReceived, so that a handler can call RemoveDisplayed or
        // Cancel and the check below then skips OnDisplay.
        displayed.insert(id);
        if (!Engine::Current().IsPaused()) OnReceived(id);
        if (!displayed.contains(id)) continue;
        Log::Info("Showing the notification \"{0}\".", notification.title);
        OnDisplay(notification);
    }
    SaveIfChanged();
}

std::map<int32_t, INotificationService::Notification> LocalNotifications::TakeDue() {
    const int64_t now = Time::DeviceClock().UnixSeconds();
    std::map<int32_t, Notification> due;
    for (auto& [id, notification] : schedule) {
        if (notification.fireTime > now) continue;
        due[id] = notification;
        const int64_t interval = notification.repeatInterval;
        // Moves to the first repeat after now, skipping the missed ones. With fireTime 100,
        // interval 60 and now 250, the remainder is 30 and the next time is 280.
        if (interval > 0) notification.fireTime = now + interval - (now - notification.fireTime) % interval;
    }
    // Repeating entries already lie past now, so this removes those that come once.
    std::erase_if(schedule, [now](const auto& entry) { return entry.second.fireTime <= now; });
    changed |= !due.empty();
    return due;
}

void LocalNotifications::Load() {
    LocalFiles::Read(FILE_NAME, [this](const KeyedRecord& file) {
        for (const JsonValue& channel : file.ListAt("channels")) channels.insert(channel.As<std::string>());
        for (const JsonValue& element : file.ListAt("scheduled")) {
            const KeyedRecord& entry = element.AsRecord();
            // Of two entries with the same id the later one stays. A negative interval becomes 0,
            // which means no repeat.
            schedule[entry.Get<int32_t>("id")] = {
                .title = entry.Get<std::string>("title"),
                .text = entry.Get<std::string>("text"),
                .fireTime = std::max<int64_t>(entry.Get<int64_t>("fireTime"), 0),
                .repeatInterval = std::max<int64_t>(entry.Get<int64_t>("repeatInterval"), 0)};
        }
    });
}

void LocalNotifications::SaveIfChanged() {
    // Clearing the flag as it is read makes the call in a quiet frame cost no file write.
    if (!std::exchange(changed, false)) return;
    JsonList scheduled;
    for (const auto& [id, notification] : schedule) {
        scheduled.emplace_back(KeyedRecord{{"id", id},
                                           {"title", notification.title},
                                           {"text", notification.text},
                                           {"fireTime", notification.fireTime},
                                           {"repeatInterval", notification.repeatInterval}});
    }
    LocalFiles::Write(FILE_NAME, Json::WritePretty(KeyedRecord{{"channels", channels}, {"scheduled", scheduled}}));
}
