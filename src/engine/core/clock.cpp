/*
 * Reads the machine's time and zone, and moves the simulated clock forward in whole microseconds.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/numbers.h"

int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetSeconds() const {
    const time_t now = UnixSeconds();
    tm local{};
    // The offset includes daylight saving when it is in force, so UTC+1 gives 3600, or 7200 in
    // summer time.
    return localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

void SimulatedClock::Advance(double seconds) {
    // Rounding up makes the smallest positive step count: 0.0000001 seconds is 0.1 microseconds
    // and advances the clock by 1.
    microseconds = CeilTo<int64_t>(double(microseconds) + std::ceil(seconds * 1e6));
}
