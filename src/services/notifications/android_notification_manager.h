#pragma once

#include "services/notifications/notification_manager.h"

/// Schedules on a notification service that has channels and numeric ids, as the desktop's local one does too.
class AndroidNotificationManager : public NotificationManager {
public:
    /// The numeric id of a notification id: the same on every device and in every run.
    static int32_t GetIntegerHashCode(std::string_view text);

    void EnableNotifications() override;
    void RegisterNotification(std::shared_ptr<NotificationData> data) override;
    using NotificationManager::RemoveNotification;
    void RemoveNotification(const std::string& id) override;

    void SetNotification(const NotificationData& data) override;
    bool HasSetNotification(const std::string& id) const override;
    void CancelNotification(const std::string& id) override;
    void CancelAllNotifications() override;
    void ClearVisibleNotifications() override;

private:
    void InitializeNotificationManager() override;
    Routine RequestAuthorization(AuthorizationRequestDelegate callback) override;

    void InitializeAndroidNotifications();
    void HandleNotificationReceived(int32_t nativeID);

    OrderedMap<int32_t, std::string> nativeToIDMap;
};
