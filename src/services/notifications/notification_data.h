#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/serialization/serializable.h"

class Clock;

/// A reminder that the system shows while the game is closed. Its three texts are localization keys.
class NotificationData : public Corvane::ISerializable {
public:
    NotificationData() = default;
    NotificationData(std::string id, std::string titleKey, std::string subtitleKey, std::string bodyKey, bool repeat);

    /// An element of an unknown type is logged and left out.
    static std::vector<std::shared_ptr<NotificationData>> DeserializeNotificationDataList(const KeyedRecord& parent,
                                                                                          std::string_view key);

    const std::string& NotificationID() const { return notificationID; }
    std::string NotificationTitle() const;
    std::string NotificationSubtitle() const;
    std::string NotificationBody() const;
    bool ShouldRepeat() const { return shouldRepeat; }
    /// Whether it may stay on display while the game is in front.
    bool Foreground() const { return foreground; }

    virtual std::string NotificationType() const = 0;
    /// When it is first due if it is scheduled now, in Unix seconds.
    virtual int64_t FireTime(const Clock& clock) const = 0;
    virtual int64_t RepeatInterval() const = 0;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string notificationID;
    std::string notificationTitle;
    std::string notificationSubtitle;
    std::string notificationBody;
    bool shouldRepeat = false;
    bool foreground = false;
};

/// Due a number of seconds after it is scheduled.
class TimedNotificationData : public NotificationData {
public:
    static constexpr const char* TYPE = "TimedNotification";

    TimedNotificationData() = default;
    TimedNotificationData(std::string id, std::string titleKey, std::string subtitleKey, std::string bodyKey,
                          bool repeat, int64_t timeInterval, int64_t repeatInterval = -1);

    int64_t TimeInterval() const { return timeInterval; }

    std::string NotificationType() const override { return TYPE; }
    int64_t FireTime(const Clock& clock) const override;
    int64_t RepeatInterval() const override { return repeatInterval > 0 ? repeatInterval : timeInterval; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int64_t timeInterval = 0;
    int64_t repeatInterval = -1;
};

/// Due when the local clock next strikes an hour.
class ChronologicalNotificationData : public NotificationData {
public:
    static constexpr const char* TYPE = "CronNotification";

    ChronologicalNotificationData() = default;
    ChronologicalNotificationData(std::string id, std::string titleKey, std::string subtitleKey, std::string bodyKey,
                                  bool repeat, int hour);

    std::string NotificationType() const override { return TYPE; }
    int64_t FireTime(const Clock& clock) const override;
    int64_t RepeatInterval() const override;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int specificHour = 0;
};
