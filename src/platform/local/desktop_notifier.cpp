#include "platform/local/desktop_notifier.h"

#include <libnotify/notify.h>

#include <thread>

#include "engine/core/application.h"

void ShowDesktopNotification(const std::string& title, const std::string& text) {
    // Without a service the call blocks until the bus times out, so it gets a thread. The lock is a C one, which is
    // never torn down, as that thread may still be waiting when the program ends.
    std::thread([title, text] {
        static GMutex oneAtATime;
        g_mutex_lock(&oneAtATime);
        if (notify_is_initted() || notify_init(Application::NAME)) {
            NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
            notify_notification_show(notification, nullptr);
            g_object_unref(notification);
        }
        g_mutex_unlock(&oneAtATime);
    }).detach();
}
