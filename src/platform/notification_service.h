#pragma once

#include <string>

#include "engine/core/colour.h"
#include "engine/core/event.h"
#include "platform/platform.h"

/// The system's scheduler of reminders. The schedule outlives the game's run.
class INotificationService {
public:
    struct Channel {
        enum class Importance { Low, Default, High };

        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// Unix seconds.
        int64_t fireTime = 0;
        /// Seconds; 0 for a notification that comes once.
        int64_t repeatInterval = 0;
        std::string smallIcon;
        std::string largeIcon;
        Colour colour;
    };

    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces what is scheduled under the id. One for a channel that was never registered is dropped.
    virtual void Send(const Notification& notification, const std::string& channelID, int32_t id) = 0;
    virtual bool IsScheduled(int32_t id) const = 0;
    /// Both the scheduled and the displayed one.
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    virtual void RemoveDisplayed(int32_t id) = 0;
    virtual void RemoveAllDisplayed() = 0;

    /// One fell due while the game was in front.
    Event<int32_t> OnReceived;
};
