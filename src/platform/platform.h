#pragma once

#include <memory>

class IAdService;
class IAnalyticsService;
class IBackendService;
class IDevice;
class IGameServices;
class INetwork;
class INotificationService;
class IPlatformScreens;
class ISocialService;
class IStoreService;

/// Ways in which the local services can be made to misbehave.
struct PlatformFaults {
    /// No ping is answered, the backend answers with errors and no ad is ready.
    bool networkOff = false;
    bool backendFails = false;
    bool adShowFails = false;
    bool adClosesBeforeReward = false;
    bool signInFails = false;
    bool socialFails = false;
};

/// What a phone and its services would supply, for one run of the engine. It starts out with the local
/// implementations; to use another, replace the member before the game starts.
///
/// A service answers on a later frame, never inside the call, and always answers.
struct Platform {
    Platform();
    static Platform& Get();

    PlatformFaults faults;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<INetwork> network;
    std::shared_ptr<IBackendService> backend;
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IAdService> ads;
    std::shared_ptr<INotificationService> notifications;
    std::shared_ptr<IStoreService> store;
    std::shared_ptr<IGameServices> gameServices;
    std::shared_ptr<ISocialService> social;
    /// Supplied by the game, which knows what its screens look like. Without it no ad is ready and nothing sells.
    std::shared_ptr<IPlatformScreens> screens;
};
