/*
 * Builds events from their records, tells whether they are on for this player, and ranks them
 * against each other. DeserializeEventData picks the class from "eventType", and the new object is
 * then filled from the same record. IsLive and CompareTo both rest on the virtual IsActiveAtTime,
 * so a subclass that overrides it changes the ranking too. The current time comes from DateUtils
 * and the player's flags from the DataManager.
 */
#include "content/events/event_data.h"

#include <algorithm>

#include "content/core/compare.h"
#include "content/events/world_event_data.h"
#include "engine/core/log.h"
#include "framework/core/service_locator.h"
#include "framework/serialization/colour_serialization.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/clock/date_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

KeyedRecord EventNotificationData::Serialize() const {
    return {{"id", eventNotificationID},
            {"title", notificationTitle},
            {"subtitle", notificationSubtitle},
            {"body", notificationBody}};
}

void EventNotificationData::Deserialize(const KeyedRecord& record) {
    // None of the four keys has a default, so a reminder is expected to come complete.
    eventNotificationID = AssertValueForKey<std::string>(record, "id");
    notificationTitle = AssertValueForKey<std::string>(record, "title");
    notificationSubtitle = AssertValueForKey<std::string>(record, "subtitle");
    notificationBody = AssertValueForKey<std::string>(record, "body");
}

std::shared_ptr<EventData> EventData::DeserializeEventData(const KeyedRecord& record) {
    auto eventType = AssertValueForKey<std::string>(record, "eventType");
    // A new kind of event needs its own branch here, and its EventType must return the string
    // tested.
    if (eventType == WorldEventData::WORLD_EVENT_TYPE) return CreateSharedObject<WorldEventData>(record);
    Log::Error("Unknown event type: {0}", eventType);
    return nullptr;
}

std::shared_ptr<EventData> EventData::DeserializeEventData(const KeyedRecord& parent, std::string_view key) {
    return DeserializeEventData(RequireRecord(parent, key));
}

std::vector<std::shared_ptr<EventData>> EventData::DeserializeEventList(const KeyedRecord& parent,
                                                                        std::string_view key) {
    std::vector<std::shared_ptr<EventData>> events;
    for (const JsonValue& element : RequireList(parent, key)) {
        // An unknown type gives null and is skipped, so three records with one unknown give two
        // events, still in order.
        if (auto event = DeserializeEventData(element.AsRecord())) events.push_back(event);
    }
    return events;
}

bool EventData::IsActiveAtTime(int64_t timestamp) const {
    auto isHeld = [](const std::string& flag) { return ServiceLocator::Get<DataManager>()->HasPlayerFlag(flag); };
    // With a window of 100 to 200, both 100 and 200 count and 201 does not. all_of is true for an
    // empty list, so an event without required flags is open to every player. Flags are looked up
    // only inside the window.
    return startTime <= timestamp && timestamp <= endTime && std::ranges::all_of(requiredPlayerFlags, isHeld);
}

bool EventData::IsLive() const {
    return IsActiveAtTime(DateUtils::UnixTime());
}

int EventData::CompareTo(const EventData* other) const {
    if (!other) return 1;
    // Each comparison decides only when those above it tie. False sorts below true, so a live
    // event beats one that is not, whatever their priorities.
    if (int order = CompareValues(IsLive(), other->IsLive())) return order;
    if (int order = CompareValues(priority, other->priority)) return order;
    // The operands are swapped so that the earlier end wins: an end of 500 against 900 compares
    // 900 with 500, which is positive.
    if (int order = CompareValues(other->endTime, endTime)) return order;
    if (int order = CompareValues(startTime, other->startTime)) return order;
    return CompareValues(DisplayName(), other->DisplayName());
}

KeyedRecord EventData::Serialize() const {
    KeyedRecord record = EntityData::Serialize();
    // DeserializeEventData needs this key to pick the class again.
    record.Set("eventType", EventType());
    record.Set("eventAssetBundles", eventAssetBundleList);
    record.Set("startTime", startTime);
    record.Set("endTime", endTime);
    record.Set("priority", priority);
    record.Set("eventTimerColour", SerializeColour(eventTimerColour));
    record.Set("requiredPlayerFlags", requiredPlayerFlags);
    return record;
}

void EventData::Deserialize(const KeyedRecord& record) {
    EntityData::Deserialize(record);
    startTime = AssertValueForKey<int64_t>(record, "startTime");
    endTime = AssertValueForKey<int64_t>(record, "endTime");
    priority = GetValueForKey(record, "priority", 0);
    requiredPlayerFlags = DeserializeList<std::string>(record, "requiredPlayerFlags");
    eventTimerColour = GetColourForKey(record, "eventTimerColour", Colour::White());
    eventAssetBundleList = GetValueForKey<std::vector<std::string>>(record, "eventAssetBundles", {});
    // Each reminder is optional, and without its key the member is left empty.
    halfOverNotificationData = CreateSerializedObjectIfPresent<EventNotificationData>(record, "halfDoneNotification");
    ninetyPercentOverNotificationData =
        CreateSerializedObjectIfPresent<EventNotificationData>(record, "ninetyPercentNotification");
}
