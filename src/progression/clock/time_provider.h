#pragma once

#include <cstdint>

#include "engine/core/event.h"

/// A handler of a frame tick. It is given the seconds since the previous tick of that kind.
using TickInterval = Callback<float>;

/// As much of the clock as a converter needs.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// Raised every frame with the scaled frame time.
    virtual Event<float>& GetUpdateTick() = 0;
    /// In Unix seconds.
    virtual int64_t Now() const = 0;
};
