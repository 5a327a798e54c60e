/*
 * Restores the player's choice and the shipped reminder list, then schedules the listed ids
 * through calls that a subclass implements. Switching on passes through a popup and the platform's
 * authorization before EnableNotifications runs, while switching off cancels at once. Either
 * change only marks the choice as dirty, and LateStep or PauseStep writes it to disk. Initialize
 * has to run before the rest, because the two id lists are filled there.
 */
#include "services/notifications/notification_manager.h"

#include "app/popups/generic_popup.h"
#include "app/shipped_data.h"
#include "content/core/translation.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/popups/popup_manager.h"

using namespace Corvane;

namespace {

constexpr double SECONDS_BETWEEN_FAILED_WRITES = 5;

std::string StatePath() {
    return Application::PersistentDataPath() + "/NotificationData.json";
}

} // namespace

void NotificationManager::Initialize() {
    // The choice and the lists must be loaded first: RefreshSchedule returns at once while
    // reminders are off, and it looks up each id in the listing.
    InitializeNotificationManager();
    RefreshSchedule();
}

void NotificationManager::InitializeNotificationManager() {
    LoadState();
    ReadShippedData("notifications.json", [this](const KeyedRecord& file) {
        for (const auto& data : NotificationData::DeserializeNotificationDataList(file, "notifications")) {
            // For a repeated id the later record in the file wins, whereas RegisterNotification
            // keeps the one already listed.
            notificationsListing[data->NotificationID()] = data;
        }
        startupNotifications = file.Get<std::vector<std::string>>("startupNotifications");
        checkedNotifications = file.Get<std::vector<std::string>>("startupCheckNotifications");
    });
}

// nextStateWriteTime starts at 0, so a first change is written at the next LateStep. After a write
// that fails at 40 seconds, the next try here comes at 45 or later.
void NotificationManager::LateStep() {
    if (notificationsDirty && Time::UnscaledSinceStart() >= nextStateWriteTime) SaveState();
}

// Writes without waiting for nextStateWriteTime, since the system may end a paused app before
// another step comes.
void NotificationManager::PauseStep(bool) {
    if (notificationsDirty) SaveState();
    RefreshSchedule();
}

// Asking for the state that already holds only reports it. Switching on reports later, once the
// popup and the authorization have been answered.
void NotificationManager::SetNotificationState(bool on, AuthorizationRequestDelegate callback) {
    if (on && !notificationsEnabled) return AskForConsent(callback);
    if (!on && notificationsEnabled) DisableNotifications();
    callback(notificationsEnabled);
}

void NotificationManager::AskForConsent(AuthorizationRequestDelegate callback) {
    const AuthorizationRequestDelegate onAuthorization(this, [this, callback](bool authorized) {
        if (authorized) EnableNotifications();
        callback(notificationsEnabled);
    });
    const Action agree(this, [this, onAuthorization] { StartRoutine(RequestAuthorization(onAuthorization)); });
    const Action decline(this, [callback] { callback(false); });
    ServiceLocator::Get<PopupManager>()
        ->CreateAndDisplayPopup(GenericPopupTemplate())
        ->Initialize(Translate("Settings_4"), Translate("UI_Message_8"), Translate("UI_Message_9"),
                     Translate("UI_Message_5"), agree, decline);
}

void NotificationManager::EnableNotifications() {
    notificationsEnabled = true;
    notificationsDirty = true;
    SetStartupNotifications();
    CheckCheckedNotifications();
}

void NotificationManager::DisableNotifications() {
    CancelAllNotifications();
    notificationsEnabled = false;
    notificationsDirty = true;
}

std::shared_ptr<NotificationData> NotificationManager::GetNotificationData(const std::string& id) const {
    auto data = ValueOr(notificationsListing, id);
    if (!data) Log::Error("Could not find notification with ID: {0}", id);
    return data;
}

void NotificationManager::RegisterNotification(std::shared_ptr<NotificationData> data) {
    notificationsListing.try_emplace(data->NotificationID(), data);
}

void NotificationManager::RemoveNotification(const std::string& id) {
    notificationsListing.erase(id);
}

// Startup reminders are set again each time, so their wait restarts: one of 3600 seconds,
// refreshed at 1000, becomes due at 4600. Checked reminders are set only if nothing is scheduled
// under their id, so they keep their due time.
void NotificationManager::RefreshSchedule() {
    if (!notificationsEnabled) return;
    ClearVisibleNotifications();
    SetStartupNotifications();
    CheckCheckedNotifications();
}

void NotificationManager::SetStartupNotifications() {
    for (const std::string& id : startupNotifications) SetListedNotification(id);
}

void NotificationManager::CheckCheckedNotifications() {
    for (const std::string& id : checkedNotifications) {
        if (!HasSetNotification(id)) SetListedNotification(id);
    }
}

void NotificationManager::SetListedNotification(const std::string& id) {
    if (const auto data = GetNotificationData(id)) SetNotification(*data);
}

KeyedRecord NotificationManager::Serialize() const {
    return {{"notificationsEnabled", notificationsEnabled}};
}

void NotificationManager::Deserialize(const KeyedRecord& record) {
    notificationsEnabled = record.Get("notificationsEnabled", false);
}

// Without a file, or with one that does not parse, the choice keeps its default, which is off.
void NotificationManager::LoadState() {
    try {
        if (const auto text = Files::Read(StatePath())) Deserialize(Json::ParseRecord(*text));
    } catch (const JsonError& error) {
        Log::Error("Ignoring the damaged file {0}: {1}", StatePath(), error.what());
    }
}

void NotificationManager::SaveState() {
    const FileResult result = Files::Write(StatePath(), Json::Write(Serialize()));
    // The player's choice stays to be written until it is, or the next start would forget it.
    notificationsDirty = !result;
    if (result) return;
    Log::Error("Cannot write the notification settings: {0}", result.error);
    nextStateWriteTime = Time::UnscaledSinceStart() + SECONDS_BETWEEN_FAILED_WRITES;
}
