#pragma once

#include "engine/scene/component.h"
#include "framework/core/service_locator.h"
#include "progression/clock/time_provider.h"

/// The game's one clock. It passes the engine's steps on as events, so that countdowns and converters need no steps
/// of their own, and tells the time in Unix seconds. A service: it ticks from the first frame to the last.
class TimeManager : public Component, public ITimeProvider {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"TimeManager"};

    /// Never below 0.
    static int64_t TimeTillTimeStamp(int64_t stamp);
    static bool IsBeforeTimestamp(int64_t stamp);
    /// Negative for a stamp in the future.
    static int64_t TimeSinceTimeStamp(int64_t stamp);
    /// What is left of a period that began at the stamp; never below 0.
    static int64_t RemainingDuration(int64_t stamp, int64_t duration);
    static bool WithinDuration(int64_t stamp, int64_t duration);

    int64_t Now() const override;
    /// Now, shifted so that the game's day turns over at each multiple of 86400.
    int64_t DayResetOffsetNow() const;
    /// From 1 to 86400.
    int64_t TimeTillNextDay() const;

    Event<float>& GetUpdateTick() override { return UpdateTick; }

    void FrameStep() override;
    void LateStep() override;
    void FixedStep() override;

    /// About once in a second of unscaled time, and never twice in a frame.
    Event<> OneSecondTick;
    Event<float> UpdateTick;
    Event<float> UnscaledUpdate;
    Event<float> LateUpdateTick;
    Event<float> UnscaledLateUpdate;
    Event<float> FixedUpdateTick;
    Event<float> UnscaledFixedUpdate;

private:
    float secondTickCounter = 0;
};
