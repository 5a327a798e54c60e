#pragma once

#include "framework/core/service_locator.h"

namespace Corvane::inline Popups {
class Popup;
}

/// The composition root: it makes every service and starts them in a fixed order. On a first start, all that could
/// record anything about the player waits until the privacy terms are accepted.
class PNServiceLocator : public Corvane::ServiceLocator {
public:
    /// True once the terms are accepted and every service has started.
    bool ServicesStarted() const { return servicesStarted; }

    static void PrintResourceStats();

protected:
    void Initialize() override;

private:
    void StartFirstServices();
    Routine StartAfterTheFirstFrame();
    void OnLegalPopupAccepted();
    void StartRemainingServices();
    void StartConnectivityTester();
    void StartSocialNetwork();
    void HandleSocialInitialized();
    void HandleSocialTakeover(bool isGameShown);

    bool servicesStarted = false;
};
