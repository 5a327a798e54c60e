/*
 * Schedules reminders with a service that knows them by number, while the rest of the game uses
 * text ids. Each text id is hashed to its number, so scheduling, querying and cancelling need no
 * lookup table. `nativeToIDMap` serves the opposite direction, when the service reports a number
 * that has arrived. The channel has to be registered before anything is sent to it.
 */
#include "services/notifications/android_notification_manager.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "platform/notification_service.h"

namespace {

constexpr const char* CHANNEL_ID = "PN2_Default_Channel";

INotificationService& Service() {
    return *Platform::Get().notifications;
}

} // namespace

// Units at even positions feed the first hash and those at odd positions the second, and the two
// are then combined. For "a", the first becomes 352654597 * 33 xor 97, which wraps to 3047667140,
// and the second keeps its starting value. Reminders already scheduled are found by this number,
// so changing the calculation would put them out of reach of `CancelNotification`.
int32_t AndroidNotificationManager::GetIntegerHashCode(std::string_view text) {
    // Unsigned, because the products are meant to wrap at 32 bits; signed overflow would be
    // undefined.
    uint32_t hashes[] = {352654597, 352654597};
    size_t index = 0;
    for (const char16_t unit : ToUtf16(text)) {
        uint32_t& hash = hashes[index++ % 2];
        hash = hash * 33 ^ unit;
    }
    return int32_t(hashes[0] + hashes[1] * 1566083941);
}

void AndroidNotificationManager::InitializeNotificationManager() {
    NotificationManager::InitializeNotificationManager();
    // Covers the reminders already in the listing; later ones are added by `RegisterNotification`.
    for (const auto& [id, data] : notificationsListing) nativeToIDMap[GetIntegerHashCode(id)] = id;
    // While notifications are off, the channel is left to `EnableNotifications`.
    if (NotificationsEnabled()) InitializeAndroidNotifications();
}

void AndroidNotificationManager::InitializeAndroidNotifications() {
    Service().RegisterChannel({.id = CHANNEL_ID,
                               .name = "Pantoro 2 Default",
                               .description = "Default channel for PN2 updates",
                               .importance = INotificationService::Channel::Importance::High});
    // This method can run at start and again on enabling. Removing the handler first keeps it
    // registered once.
    Service().OnReceived.Remove(this, &AndroidNotificationManager::HandleNotificationReceived);
    Service().OnReceived.Add(this, &AndroidNotificationManager::HandleNotificationReceived);
}

void AndroidNotificationManager::EnableNotifications() {
    // The channel comes first: what is sent to one that does not exist is dropped.
    InitializeAndroidNotifications();
    NotificationManager::EnableNotifications();
}

// Reports consent at once without asking anyone, before the first wait.
Routine AndroidNotificationManager::RequestAuthorization(AuthorizationRequestDelegate callback) {
    callback(true);
    co_await WaitForEndOfFrame();
}

void AndroidNotificationManager::RegisterNotification(std::shared_ptr<NotificationData> data) {
    // Must precede the move below, which leaves `data` empty. If two ids share a number,
    // `try_emplace` keeps the first.
    nativeToIDMap.try_emplace(GetIntegerHashCode(data->NotificationID()), data->NotificationID());
    NotificationManager::RegisterNotification(std::move(data));
}

void AndroidNotificationManager::RemoveNotification(const std::string& id) {
    // An id that is not listed could share its number with one that is, so it must not erase that
    // mapping.
    if (notificationsListing.contains(id)) nativeToIDMap.erase(GetIntegerHashCode(id));
    NotificationManager::RemoveNotification(id);
}

void AndroidNotificationManager::SetNotification(const NotificationData& data) {
    // A reminder with the same id is replaced: the scheduled one is cancelled before the new one
    // goes out under its number.
    if (HasSetNotification(data.NotificationID())) CancelNotification(data.NotificationID());
    Service().Send({.title = data.NotificationTitle(),
                    .text = data.NotificationBody(),
                    .fireTime = data.FireTime(Time::DeviceClock()),
                    .repeatInterval = data.ShouldRepeat() ? data.RepeatInterval() : 0,
                    .smallIcon = "notification_icon_96x96",
                    .largeIcon = "notification_icon_192x192",
                    .colour = Colour::Hex(0x0064ff)},
                   CHANNEL_ID, GetIntegerHashCode(data.NotificationID()));
}

bool AndroidNotificationManager::HasSetNotification(const std::string& id) const {
    // Also finds reminders scheduled in an earlier run, since the number depends on the id alone.
    return Service().IsScheduled(GetIntegerHashCode(id));
}

void AndroidNotificationManager::CancelNotification(const std::string& id) {
    Service().Cancel(GetIntegerHashCode(id));
}

void AndroidNotificationManager::CancelAllNotifications() {
    Service().CancelAll();
}

void AndroidNotificationManager::ClearVisibleNotifications() {
    Service().RemoveAllDisplayed();
}

void AndroidNotificationManager::HandleNotificationReceived(int32_t nativeID) {
    // An unknown number finds no text id and so no data, and is then ignored.
    const auto data = ValueOr(notificationsListing, ValueOr(nativeToIDMap, nativeID));
    // Takes the arriving notification off display unless its data is marked for the foreground.
    if (data && !data->Foreground()) Service().RemoveDisplayed(nativeID);
}
