/*
 * Fills every service slot with a local implementation and hands out the instance that belongs to
 * the engine.
 */
#include "platform/platform.h"

#include "engine/core/engine.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_device.h"
#include "platform/local/local_game_services.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_store.h"

// The screens member stays null until the game sets it. LocalNotifications reads its file and
// subscribes to the engine while being built, so an engine must be current by then.
Platform::Platform()
    : device(std::make_shared<LocalDevice>()),
      network(std::make_shared<LocalNetwork>()),
      backend(std::make_shared<LocalBackend>()),
      analytics(std::make_shared<LocalAnalytics>()),
      ads(std::make_shared<LocalAds>()),
      notifications(std::make_shared<LocalNotifications>()),
      store(std::make_shared<LocalStore>()),
      gameServices(std::make_shared<LocalGameServices>()),
      social(std::make_shared<LocalSocial>()) {}

Platform& Platform::Get() {
    return Engine::Local<Platform>();
}
