#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace Corvane::inline Core {

/// Finds out whether the internet can be reached by pinging one address again and again. The game keeps it under the
/// service registry, so that its subscribers outlast scene changes.
class ConnectivityTester : public Singleton<ConnectivityTester> {
public:
    /// The first ping goes out as soon as it is made, so it is told the address here.
    explicit ConnectivityTester(std::string checkIP = "127.0.0.1") : checkIP(std::move(checkIP)) {}

    /// Raised late in the frame in which the answer changed.
    Event<bool> OnConnectivityChange;

    /// False until a ping has been answered.
    bool InternetReachable() const { return internetReachable; }

    void LateStep() override;

    std::string checkIP;
    /// The longest wait for one ping, in real seconds.
    float timeoutTime = 1;
    /// The pause between pings, in scaled seconds.
    float recheckTime = 1;

protected:
    void Init() override;

private:
    Routine PingCheck();
    Routine PingOnce();

    bool internetReachable = false;
    bool lastFrameNetworkReachable = false;
};

} // namespace Corvane::inline Core
