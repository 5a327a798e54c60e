#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"

/// The desktop of a driven game, which nobody is sitting at: it keeps the links the game opens instead of starting
/// a browser or a mail program, and is the local device in everything else.
class DrivenDevice final : public IDevice {
public:
    explicit DrivenDevice(std::shared_ptr<IDevice> local) : local(std::move(local)) {}

    RuntimePlatform GetRuntimePlatform() const override { return local->GetRuntimePlatform(); }
    std::string UniqueIdentifier() override { return local->UniqueIdentifier(); }
    std::string Model() const override { return local->Model(); }
    std::string OperatingSystem() const override { return local->OperatingSystem(); }
    void Vibrate() override { local->Vibrate(); }
    bool OpenURL(const std::string& url) override;

    /// Every address opened, the first first.
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

private:
    std::shared_ptr<IDevice> local;
    std::vector<std::string> openedLinks;
};
