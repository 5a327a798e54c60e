#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "platform/platform.h"

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

/// The machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual RuntimePlatform GetRuntimePlatform() const = 0;
    virtual std::string UniqueIdentifier() = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    virtual void Vibrate() = 0;
    /// Opens a web or mail address with the desktop's own opener. Anything else, or a failure, is logged and gives
    /// false.
    virtual bool OpenURL(const std::string& url) = 0;
};

/// Whether the address may be handed to the desktop's opener: an http, https or mailto address, with no blank or
/// control character in it.
bool IsOpenableAddress(std::string_view url);

/// A ping under way, to be polled. Letting go of it cancels it.
struct Ping {
    bool isDone = false;
    /// False for a ping that ended by failing.
    bool answered = false;
};

class INetwork {
public:
    virtual ~INetwork() = default;

    virtual std::shared_ptr<const Ping> StartPing(const std::string& address) = 0;
};

/// The social network, which only wants to hear that the game was started.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsInitialized() const = 0;
    /// `onTakeover` hears whether the game is shown whenever a screen of the service covers or uncovers it.
    virtual void Initialize(Action onComplete, Callback<bool> onTakeover) = 0;
    virtual void ActivateApp() = 0;
};
