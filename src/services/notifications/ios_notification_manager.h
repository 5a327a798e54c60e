#pragma once

#include "services/notifications/notification_manager.h"

/// The manager for iOS, where the game sets no reminders. This build does not bind it.
class iOSNotificationManager : public NotificationManager {
public:
    void SetNotificationState(bool, AuthorizationRequestDelegate) override {}
    void SetNotification(const NotificationData&) override {}
    bool HasSetNotification(const std::string&) const override { return false; }
    void CancelNotification(const std::string&) override {}
    void CancelAllNotifications() override {}
    void ClearVisibleNotifications() override {}

private:
    Routine RequestAuthorization(AuthorizationRequestDelegate callback) override;
};
