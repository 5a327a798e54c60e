/*
 * Tracks which timed events are running and announces when one starts or ends. LoadEventData reads
 * the records, fills activeEvents and activeWorldEvent with what is already live, and starts
 * CheckForEventUpdates, which compares that state with the clock once a second and hands each
 * difference to HandleEventActivation or HandleEventDeactivation. GetEventForEventWorld and
 * GetNextEventForEventWorld search the records themselves, so they can also answer with past or
 * coming events. The active state points to records in events and has to be rebuilt whenever
 * events is replaced.
 */
#include "progression/data_manager.h"

#include "app/streaming/resource_manager.h"
#include "content/events/world_event_data.h"
#include "content/world/world_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "progression/clock/date_utils.h"
#include "progression/loading/content_files.h"
#include "progression/record_lists.h"
#include "services/notifications/notification_manager.h"

using namespace Corvane;

namespace {

void ScheduleReminder(const std::optional<EventNotificationData>& reminder, int64_t dueTime) {
    if (!reminder) return;
    const int64_t delay = dueTime - DateUtils::UnixTime();
    const auto notification = std::make_shared<TimedNotificationData>(
        reminder->EventNotificationID(), reminder->NotificationTitle(), reminder->NotificationSubtitle(),
        reminder->NotificationBody(), false, delay);
    const auto notifications = ServiceLocator::Get<NotificationManager>();
    notifications->RegisterNotification(notification);
    // A reminder that is already due is registered but not set. One due at 5500 has a delay of
    // -100 when the clock reads 5600, so it stops at the registration.
    if (delay > 0) notifications->SetNotification(*notification);
}

void CancelReminder(const std::optional<EventNotificationData>& reminder) {
    if (reminder) ServiceLocator::Get<NotificationManager>()->CancelNotification(reminder->EventNotificationID());
}

} // namespace

// Only the one event held in activeWorldEvent counts, so a live world event that ranked below it
// gives false here.
bool DataManager::IsEventWorldActive(const std::string& eventWorldID) const {
    return activeWorldEvent && activeWorldEvent->EventWorldID() == eventWorldID;
}

bool DataManager::IsEventWorld(const std::string& worldID) const {
    return eventWorlds.contains(worldID);
}

std::shared_ptr<WorldEventData> DataManager::GetEventForEventWorld(const std::string& eventWorldID) const {
    // A world that comes back has a record for each of its openings: the one that counts is the one on now, or else
    // the one that closed last, whose rewards and offers the player last saw.
    const auto matches =
        RecordsWhere<WorldEventData>(events, [&](const auto& event) { return event.EventWorldID() == eventWorldID; });
    const int64_t now = DateUtils::UnixTime();
    std::shared_ptr<WorldEventData> live;
    std::shared_ptr<WorldEventData> lastEnded;
    for (const auto& event : matches) {
        // Live events compete by CompareTo and ended ones by end time. With openings that ended at
        // 100 and 200 and one that starts at 400, a call at 300 returns the one that ended at 200.
        if (event->IsLive()) {
            if (event->CompareTo(live.get()) > 0) live = event;
        } else if (event->EndTime() < now && (!lastEnded || event->EndTime() > lastEnded->EndTime())) {
            lastEnded = event;
        }
    }
    if (live) return live;
    if (lastEnded) return lastEnded;
    // Reached when no opening is live or has ended, as for a world still to open for the first
    // time. No match at all gives null.
    return matches.empty() ? nullptr : matches.back();
}

std::shared_ptr<WorldEventData> DataManager::GetNextEventForEventWorld(const std::string& eventWorldID) const {
    const int64_t now = DateUtils::UnixTime();
    std::shared_ptr<WorldEventData> next;
    for (const auto& event : RecordsWhere<WorldEventData>(
             events, [&](const auto& event) { return event.EventWorldID() == eventWorldID; })) {
        // The earliest start still ahead wins. The comparison is strict, so an event that starts
        // at this very second no longer counts as next.
        if (event->StartTime() > now && (!next || event->StartTime() < next->StartTime())) next = event;
    }
    return next;
}

DataManager::List<EventData> DataManager::GetActiveEvents(bool filterWorldEvents) const {
    // The caller gets its own sorted list, so the filter below leaves activeEvents as it is.
    List<EventData> active = Sorted(activeEvents);
    if (filterWorldEvents) {
        std::erase_if(active, [](const auto& event) { return event->EventType() == WorldEventData::WORLD_EVENT_TYPE; });
    }
    return active;
}

DataManager::EventChangeReport DataManager::GenerateEventChangeReport(int64_t startTimestamp,
                                                                      int64_t endTimestamp) const {
    // A negative end stands for the present moment.
    if (endTimestamp < 0) endTimestamp = DateUtils::UnixTime();
    EventChangeReport report;
    // Only the two moments are compared, not the time between them. An event that runs from 100 to
    // 200 is new in a report from 50 to 150 and completed in one from 150 to 250, but a report
    // from 50 to 250 does not list it.
    for (const auto& [id, event] : events) {
        const bool wasActive = event->IsActiveAtTime(startTimestamp);
        const bool isActive = event->IsActiveAtTime(endTimestamp);
        if (isActive && !wasActive) report.newlyStartedEvents.push_back(event);
        if (wasActive && !isActive) report.completedEvents.push_back(event);
    }
    return report;
}

void DataManager::RegisterNotificationEvents(const EventData& eventData) {
    const int64_t start = eventData.StartTime();
    const int64_t length = eventData.EndTime() - start;
    ScheduleReminder(eventData.HalfOverNotificationData(), start + length / 2);
    // The fraction is dropped: an event of 15 seconds has its reminders 7 and 13 seconds after the
    // start.
    ScheduleReminder(eventData.NinetyPercentOverNotificationData(), start + TruncateTo<int64_t>(double(length) * 0.9));
}

void DataManager::PrintActiveEvents() const {
    for (const auto& event : activeEvents) Log::Info("{0} is active.", event->ID());
}

void DataManager::LoadEventData() {
    for (const std::string& file : ServiceLocator::Get<ResourceManager>()->DefaultEventWorlds()) {
        ContentFiles::Read(file, [this](const KeyedRecord& record) {
            const auto world = SerializationUtils::CreateSharedObject<WorldData>(record);
            // A world read again under the same ID replaces the earlier record, which is what a
            // reload relies on.
            eventWorlds[world->ID()] = world;
        });
    }
    ContentFiles::Read(ContentFiles::EVENTS, [this](const KeyedRecord& file) {
        events = CreateEntityDataMap(EventData::DeserializeEventList(file, "events"));
    });

    // These still hold records of the previous load, which would match none of the new ones
    // because events are compared by pointer.
    activeEvents.clear();
    activeWorldEvent = nullptr;
    for (const auto& [id, event] : events) {
        // Events already running are marked without OnEventStart, which is kept for those that
        // start while the game runs.
        if (event->IsLive()) MarkEventActive(event);
    }
    eventCheck = StartRoutine(CheckForEventUpdates());
}

Routine DataManager::CheckForEventUpdates() {
    while (true) {
        co_await WaitForRealSeconds(1);
        // First, so that an event that starts in the same second can take its place.
        if (activeWorldEvent && !activeWorldEvent->IsLive()) activeWorldEvent = nullptr;
        for (const auto& [id, event] : events) {
            // Membership in activeEvents is the memory of the last check. A difference from IsLive
            // therefore means that the event has started or ended since then.
            const bool wasLive = Contains(activeEvents, event);
            if (wasLive == event->IsLive()) continue;
            // A handler that fails must not end the checks for the rest of the run.
            Engine::Guard([&] { wasLive ? HandleEventDeactivation(event) : HandleEventActivation(event); },
                          [&] { return Format("the change of the event {0}", id); });
        }
    }
}

void DataManager::MarkEventActive(const std::shared_ptr<EventData>& event) {
    activeEvents.push_back(event);
    const auto worldEvent = std::dynamic_pointer_cast<WorldEventData>(event);
    // CompareTo decides between world events that overlap, so the order in which they are marked
    // does not decide by itself which one is held.
    if (worldEvent && worldEvent->CompareTo(activeWorldEvent.get()) > 0) activeWorldEvent = worldEvent;
}

// The event is marked before the handlers run, so they already find it among the active ones. If
// one of them fails, the next check sees no difference and does not announce the start again.
void DataManager::HandleEventActivation(const std::shared_ptr<EventData>& activatingEvent) {
    MarkEventActive(activatingEvent);
    OnEventStart(activatingEvent);
}

void DataManager::HandleEventDeactivation(const std::shared_ptr<EventData>& completedEvent) {
    // Removed first for the same reason as in activation: a failure further down must not make the
    // next check end the event a second time.
    std::erase(activeEvents, completedEvent);
    CancelReminder(completedEvent->HalfOverNotificationData());
    CancelReminder(completedEvent->NinetyPercentOverNotificationData());
    if (completedEvent == activeWorldEvent) activeWorldEvent = nullptr;
    OnEventEnded(completedEvent);
}
