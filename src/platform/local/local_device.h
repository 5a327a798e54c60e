#pragma once

#include "platform/device.h"

/// A Linux desktop. Its identifier is random, made once and kept in the data folder.
class LocalDevice final : public IDevice {
public:
    RuntimePlatform GetRuntimePlatform() const override { return RuntimePlatform::LinuxPlayer; }
    std::string UniqueIdentifier() override;
    std::string Model() const override { return "Desktop"; }
    std::string OperatingSystem() const override { return "Linux"; }

    void Vibrate() override {}
    bool OpenURL(const std::string& url) override;

private:
    std::string identifier;
};

/// Answers every ping unless the network is switched off. Nothing leaves the machine.
class LocalNetwork final : public INetwork {
public:
    std::shared_ptr<const Ping> StartPing(const std::string& address) override;
};

/// Notes each activation in the analytics log.
class LocalSocial final : public ISocialService, public Tracked {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(Action onComplete, Callback<bool> onTakeover) override;
    void ActivateApp() override;

private:
    bool initialized = false;
};
