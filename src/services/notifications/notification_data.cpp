/*
 * Describes reminders: what they say, when they fire and how they are stored. The base class keeps
 * localization keys, which are translated when a text is requested. One subclass fires a fixed
 * interval after the moment of asking, the other at the next occurrence of a local hour. Stored
 * records carry a type, by which `DeserializeNotificationDataList` chooses the subclass, and each
 * subclass adds its own fields to those of the base.
 */
#include "services/notifications/notification_data.h"

#include "content/core/translation.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "framework/serialization/serialization_utils.h"
#include "progression/clock/date_utils.h"

using namespace Corvane::SerializationUtils;

NotificationData::NotificationData(std::string id, std::string titleKey, std::string subtitleKey, std::string bodyKey,
                                   bool repeat)
    : notificationID(std::move(id)),
      notificationTitle(std::move(titleKey)),
      notificationSubtitle(std::move(subtitleKey)),
      notificationBody(std::move(bodyKey)),
      shouldRepeat(repeat) {}

std::vector<std::shared_ptr<NotificationData>> NotificationData::DeserializeNotificationDataList(
    const KeyedRecord& parent, std::string_view key) {
    std::vector<std::shared_ptr<NotificationData>> list;
    for (const JsonValue& element : RequireList(parent, key)) {
        const KeyedRecord& record = element.AsRecord();
        const auto type = AssertValueForKey<std::string>(record, "type");
        // The stored type comes from `NotificationType()` in `Serialize`, so the two must agree or
        // saved reminders are no longer recognised.
        if (type == TimedNotificationData::TYPE) {
            list.push_back(CreateSharedObject<TimedNotificationData>(record));
        } else if (type == ChronologicalNotificationData::TYPE) {
            list.push_back(CreateSharedObject<ChronologicalNotificationData>(record));
        } else {
            // An unknown type costs only its own entry; the rest of the list is still read.
            Log::Error("Cannot deserialize notification of type: {0}", type);
        }
    }
    return list;
}

std::string NotificationData::NotificationTitle() const {
    return TranslateOrWarn(notificationTitle, "Unable to find a localization key {0} for title of the notification {1}",
                           notificationID);
}

std::string NotificationData::NotificationSubtitle() const {
    return TranslateOrWarn(notificationSubtitle,
                           "Unable to find a localization key {0} for subtitle of the notification {1}",
                           notificationID);
}

std::string NotificationData::NotificationBody() const {
    return TranslateOrWarn(notificationBody, "Unable to find a localization key {0} for body of the notification {1}",
                           notificationID);
}

// Stores the localization keys and not the translated texts, so a restored reminder can still
// appear in another language.
KeyedRecord NotificationData::Serialize() const {
    return {{"id", notificationID},     {"title", notificationTitle},
            {"body", notificationBody}, {"subtitle", notificationSubtitle},
            {"repeat", shouldRepeat},   {"type", NotificationType()},
            {"foreground", foreground}};
}

void NotificationData::Deserialize(const KeyedRecord& record) {
    notificationID = AssertValueForKey<std::string>(record, "id");
    notificationTitle = AssertValueForKey<std::string>(record, "title");
    notificationBody = AssertValueForKey<std::string>(record, "body");
    // Subtitle and the two flags may be missing and then fall back to empty and false; id, title
    // and body are required.
    notificationSubtitle = GetValueForKey<std::string>(record, "subtitle", "");
    shouldRepeat = GetValueForKey(record, "repeat", false);
    foreground = GetValueForKey(record, "foreground", false);
}

TimedNotificationData::TimedNotificationData(std::string id, std::string titleKey, std::string subtitleKey,
                                             std::string bodyKey, bool repeat, int64_t timeInterval,
                                             int64_t repeatInterval)
    : NotificationData(std::move(id), std::move(titleKey), std::move(subtitleKey), std::move(bodyKey), repeat),
      timeInterval(timeInterval),
      repeatInterval(repeatInterval) {}

int64_t TimedNotificationData::FireTime(const Clock& clock) const {
    // Counts from the time of the call, so asking later gives a later time: at second 1000 an
    // interval of 300 gives 1300. A huge interval stops at the largest value, where a plain sum
    // would overflow.
    return SaturatingAdd(clock.UnixSeconds(), timeInterval);
}

KeyedRecord TimedNotificationData::Serialize() const {
    // The base record comes first and already holds the type of the actual subclass; only the two
    // intervals are added.
    KeyedRecord record = NotificationData::Serialize();
    record.SetAll({{"timeInterval", timeInterval}, {"repeatInterval", repeatInterval}});
    return record;
}

void TimedNotificationData::Deserialize(const KeyedRecord& record) {
    NotificationData::Deserialize(record);
    timeInterval = AssertValueForKey<int64_t>(record, "timeInterval");
    // The interval is optional because `SetNotification` reads it only for reminders that repeat.
    repeatInterval = GetValueForKey<int64_t>(record, "repeatInterval", -1);
}

ChronologicalNotificationData::ChronologicalNotificationData(std::string id, std::string titleKey,
                                                             std::string subtitleKey, std::string bodyKey, bool repeat,
                                                             int hour)
    : NotificationData(std::move(id), std::move(titleKey), std::move(subtitleKey), std::move(bodyKey), repeat),
      specificHour(hour) {}

// Finds the next moment at which the local clock shows `specificHour`. Take now as 1000000 and an
// offset of 3600: local midnight is 946800, and the local time is 14:46:40. Hour 18 gives 1011600,
// still ahead, so it is used. Hour 9 gives 979200, already past, so a day is added to make
// 1065600.
int64_t ChronologicalNotificationData::FireTime(const Clock& clock) const {
    using namespace DateUtils;
    const int64_t now = clock.UnixSeconds();
    // The offset is used only to find how many seconds of the local day have passed. Taking these
    // from `now` leaves a Unix time, comparable with the clock.
    const int64_t localMidnight = now - (now + clock.UtcOffsetSeconds()) % UNIX_DAY;
    const int64_t today = localMidnight + specificHour * UNIX_HOUR;
    // The comparison is strict: exactly on the hour, the answer is tomorrow and not the present
    // second.
    return today > now ? today : today + UNIX_DAY;
}

int64_t ChronologicalNotificationData::RepeatInterval() const {
    // One day, so that repeats keep to the hour of the first firing.
    return DateUtils::UNIX_DAY;
}

KeyedRecord ChronologicalNotificationData::Serialize() const {
    KeyedRecord record = NotificationData::Serialize();
    record.Set("hour", specificHour);
    return record;
}

void ChronologicalNotificationData::Deserialize(const KeyedRecord& record) {
    NotificationData::Deserialize(record);
    // Required, as there is no fire time without an hour.
    specificHour = AssertValueForKey<int>(record, "hour");
}
