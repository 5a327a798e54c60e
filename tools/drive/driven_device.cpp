#include "drive/driven_device.h"

#include "engine/core/log.h"

bool DrivenDevice::OpenURL(const std::string& url) {
    // The local device refuses it, with its warning, and opens nothing.
    if (!IsOpenableAddress(url)) return local->OpenURL(url);
    Log::Info("Opening {0}", url);
    openedLinks.push_back(url);
    return true;
}
