#pragma once

#include "engine/core/ordered.h"
#include "engine/scene/component.h"
#include "framework/core/service_locator.h"
#include "services/notifications/notification_data.h"

/// Keeps the player's choice about reminders and the list of those that the game knows, for the whole run. They are
/// off until the player agrees. A subclass does the scheduling on its platform.
class NotificationManager : public Component, public Corvane::ISerializable {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"NotificationManager"};
    /// Hears whether notifications are on after a request.
    using AuthorizationRequestDelegate = Callback<bool>;

    void Initialize();

    bool NotificationsEnabled() const { return notificationsEnabled; }
    /// Switching on asks the player first.
    virtual void SetNotificationState(bool on, AuthorizationRequestDelegate callback = {});
    virtual void EnableNotifications();
    virtual void DisableNotifications();

    /// Null, with an error in the log, for an id that is not listed.
    std::shared_ptr<NotificationData> GetNotificationData(const std::string& id) const;
    /// Does not replace a record with the same id.
    virtual void RegisterNotification(std::shared_ptr<NotificationData> data);
    /// What is already scheduled stays so.
    virtual void RemoveNotification(const std::string& id);
    void RemoveNotification(const NotificationData& data) { RemoveNotification(std::string(data.NotificationID())); }

    /// Replaces what is scheduled under the same id. It is for the caller to test NotificationsEnabled.
    virtual void SetNotification(const NotificationData& data) = 0;
    virtual bool HasSetNotification(const std::string& id) const = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void ClearVisibleNotifications() = 0;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

protected:
    virtual void InitializeNotificationManager();
    virtual Routine RequestAuthorization(AuthorizationRequestDelegate callback) = 0;

    OrderedMap<std::string, std::shared_ptr<NotificationData>> notificationsListing;

private:
    void LateStep() override;
    void PauseStep(bool paused) override;

    void LoadState();
    void SaveState();
    void AskForConsent(AuthorizationRequestDelegate callback);
    void RefreshSchedule();
    void SetStartupNotifications();
    void CheckCheckedNotifications();
    void SetListedNotification(const std::string& id);

    std::vector<std::string> startupNotifications;
    std::vector<std::string> checkedNotifications;
    bool notificationsEnabled = false;
    bool notificationsDirty = false;
    double nextStateWriteTime = 0;
};
