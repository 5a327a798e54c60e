/*
 * Pings in an endless routine that stores the latest result, which LateStep compares with the
 * previous frame's to report changes.
 */
#include "framework/core/connectivity_tester.h"

#include "engine/core/time.h"
#include "platform/device.h"

namespace Corvane::inline Core {

void ConnectivityTester::Init() {
    StartRoutine(PingCheck());
    Singleton::Init();
}

Routine ConnectivityTester::PingCheck() {
    while (true) {
        co_await PingOnce();
        co_await WaitForSeconds(recheckTime);
    }
}

Routine ConnectivityTester::PingOnce() {
    // Unscaled time lets the wait run out even while scaled time stands still.
    const double deadline = Time::UnscaledSinceStart() + timeoutTime;
    const auto ping = Platform::Get().network->StartPing(checkIP);
    while (!ping->isDone && Time::UnscaledSinceStart() <= deadline) co_await WaitForEndOfFrame();
    internetReachable = ping->isDone && ping->answered;
}

void ConnectivityTester::LateStep() {
    // The new state is stored before the event is raised, so one change is reported once.
    if (std::exchange(lastFrameNetworkReachable, internetReachable) != internetReachable) {
        OnConnectivityChange(internetReachable);
    }
}

} // namespace Corvane::inline Core
