/*
 * Asks the notification manager to switch notifications on or to schedule one fixed notification,
 * and writes the outcome into the widget's single text. Enabling is answered through
 * HandleNotificationState, which the manager gets as a callback.
 */
#include "debug/widgets/notification_debug_widget.h"

#include "engine/text/text.h"
#include "services/notifications/notification_manager.h"

namespace {

NotificationManager& Notifications() {
    return *Corvane::ServiceLocator::Get<NotificationManager>();
}

} // namespace

void NotificationDebugWidget::EnableNotifications() {
    Notifications().SetNotificationState(true, {this, &NotificationDebugWidget::HandleNotificationState});
}

void NotificationDebugWidget::ScheduleNotification() {
    if (!Notifications().NotificationsEnabled()) {
        return outputArea->SetText("Can't schedule, notifications are disabled");
    }
    // The lookup is tested before it is dereferenced, so an unknown id ends in a message and
    // schedules nothing.
    const auto notification = Notifications().GetNotificationData(TEST_NOTIFICATION);
    if (!notification) return outputArea->SetText(Format("There is no notification {0}.", TEST_NOTIFICATION));
    Notifications().SetNotification(*notification);
    outputArea->SetText("Scheduled notification for 10 seconds from now.");
}

void NotificationDebugWidget::HandleNotificationState(bool enabled) {
    outputArea->SetText(std::string("Notifications are: ") + (enabled ? "Enabled" : "Not Enabled"));
}
