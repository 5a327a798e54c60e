#pragma once

#include "debug/debug_widget.h"

class Text;

/// Switches reminders on and schedules the test reminder, ten seconds ahead.
class NotificationDebugWidget : public DebugWidget {
public:
    static constexpr auto TEST_NOTIFICATION = "testNotification";

    explicit NotificationDebugWidget(Ref<Text> outputArea) : outputArea(std::move(outputArea)) {}

    void EnableNotifications();
    void ScheduleNotification();

private:
    void HandleNotificationState(bool enabled);

    Ref<Text> outputArea;
};
