#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/tracked.h"

class VoiceMix;

/// Makes the running engine heard on the default sound card for as long as it exists, and falls silent while the
/// application is paused. Without a card it does nothing. Opening one can take a tenth of a second, so make it
/// after the first frame is shown: what is already playing is taken up where it is.
class SoundDevice : public Tracked {
public:
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    void HandlePause(bool paused) const;

    std::shared_ptr<VoiceMix> mix;
    bool subsystemStarted = false;
    uint32_t device = 0;
};
