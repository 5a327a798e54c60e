#pragma once

#include <cstdint>

class Clock;

/// The running engine's time, in seconds. Scaled time follows the time scale; unscaled ("real") time does not.
/// Both stand still while the application is paused.
namespace Time {

inline constexpr float FIXED_DELTA_TIME = 0.02f;

float DeltaTime();
float UnscaledDeltaTime();
double SinceStart();
double UnscaledSinceStart();
int64_t FrameCount();

float TimeScale();
/// Takes effect on the frame time from the next frame on.
void SetTimeScale(float scale);

const Clock& DeviceClock();

} // namespace Time
