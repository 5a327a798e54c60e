/*
 * Reads and sets the timing values of the current engine, which is looked up afresh on each call,
 * so nothing is cached here.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"

float Time::DeltaTime() {
    return Engine::Current().Timing().delta;
}

float Time::UnscaledDeltaTime() {
    return Engine::Current().Timing().unscaledDelta;
}

double Time::SinceStart() {
    return Engine::Current().Timing().elapsed;
}

double Time::UnscaledSinceStart() {
    return Engine::Current().Timing().unscaledElapsed;
}

int64_t Time::FrameCount() {
    return Engine::Current().Timing().frame;
}

float Time::TimeScale() {
    return Engine::Current().Timing().scale;
}

void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0: scaled time can stop but not run backwards.
    Engine::Current().Timing().scale = std::max(scale, 0.0f);
}

const Clock& Time::DeviceClock() {
    return *Engine::Current().Setup().clock;
}
