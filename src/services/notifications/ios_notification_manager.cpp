/*
 * Reports consent for notifications without asking, showing a spinner for a frame before the
 * callback runs.
 */
#include "services/notifications/ios_notification_manager.h"

#include "framework/widgets/spinner.h"

Routine iOSNotificationManager::RequestAuthorization(AuthorizationRequestDelegate callback) {
    Spinner::Instance()->ShowSpinner();
    co_await WaitForEndOfFrame();
    callback(true);
    Spinner::Instance()->HideSpinner();
}
