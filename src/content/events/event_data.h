#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/core/entity_data.h"
#include "engine/core/colour.h"

/// The id and the localization keys of one reminder that is sent while an event runs.
class EventNotificationData : public Corvane::ISerializable {
public:
    const std::string& EventNotificationID() const { return eventNotificationID; }
    const std::string& NotificationTitle() const { return notificationTitle; }
    const std::string& NotificationSubtitle() const { return notificationSubtitle; }
    const std::string& NotificationBody() const { return notificationBody; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string eventNotificationID;
    std::string notificationTitle;
    std::string notificationSubtitle;
    std::string notificationBody;
};

/// Content that is on only between two moments, and only for players who hold certain flags.
class EventData : public EntityData {
public:
    /// Builds the kind that "eventType" names. An unknown one is logged and gives null, or is left out of the list.
    static std::shared_ptr<EventData> DeserializeEventData(const KeyedRecord& record);
    static std::shared_ptr<EventData> DeserializeEventData(const KeyedRecord& parent, std::string_view key);
    static std::vector<std::shared_ptr<EventData>> DeserializeEventList(const KeyedRecord& parent,
                                                                        std::string_view key);

    virtual std::string_view EventType() const = 0;
    int Priority() const { return priority; }
    int64_t StartTime() const { return startTime; }
    int64_t EndTime() const { return endTime; }
    Colour EventTimerColour() const { return eventTimerColour; }
    const std::vector<std::string>& EventAssetBundleList() const { return eventAssetBundleList; }
    const std::optional<EventNotificationData>& HalfOverNotificationData() const { return halfOverNotificationData; }
    const std::optional<EventNotificationData>& NinetyPercentOverNotificationData() const {
        return ninetyPercentOverNotificationData;
    }

    /// The window includes both its ends.
    virtual bool IsActiveAtTime(int64_t timestamp) const;
    bool IsLive() const;
    /// Positive when this event matters more: it is live, has the higher priority, ends sooner or started later.
    /// Any event is greater than none.
    int CompareTo(const EventData* other) const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    int64_t startTime = 0;
    int64_t endTime = 0;
    int priority = 0;
    std::vector<std::string> requiredPlayerFlags;
    Colour eventTimerColour{1, 1, 1, 1};
    std::vector<std::string> eventAssetBundleList;
    std::optional<EventNotificationData> halfOverNotificationData;
    std::optional<EventNotificationData> ninetyPercentOverNotificationData;
};
