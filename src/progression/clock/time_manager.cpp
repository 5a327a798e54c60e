/*
 * Measures time stamps against the device clock and passes the engine's frame, late and fixed
 * steps on as scaled and unscaled events. The sums on stamps saturate, so an extreme stamp or
 * duration stays at the limit of its type and does not wrap round.
 */
#include "progression/clock/time_manager.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "progression/clock/date_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;

int64_t TimeManager::TimeTillTimeStamp(int64_t stamp) {
    return std::max<int64_t>(0, SaturatingSubtract(stamp, DateUtils::UnixTime()));
}

bool TimeManager::IsBeforeTimestamp(int64_t stamp) {
    return DateUtils::UnixTime() < stamp;
}

int64_t TimeManager::TimeSinceTimeStamp(int64_t stamp) {
    return SaturatingSubtract(DateUtils::UnixTime(), stamp);
}

int64_t TimeManager::RemainingDuration(int64_t stamp, int64_t duration) {
    // A stamp of 100 with a duration of 60 has 30 seconds left at 130, and 0 from 160 on.
    return TimeTillTimeStamp(SaturatingAdd(stamp, duration));
}

bool TimeManager::WithinDuration(int64_t stamp, int64_t duration) {
    return IsBeforeTimestamp(SaturatingAdd(stamp, duration));
}

int64_t TimeManager::Now() const {
    return DateUtils::UnixTime();
}

int64_t TimeManager::DayResetOffsetNow() const {
    return Now() + ServiceLocator::Get<DataManager>()->DayResetOffset();
}

int64_t TimeManager::TimeTillNextDay() const {
    // Exactly at the turn the remainder is 0 and the answer is a full 86400.
    return DateUtils::UNIX_DAY - DayResetOffsetNow() % DateUtils::UNIX_DAY;
}

void TimeManager::FrameStep() {
    UpdateTick(Time::DeltaTime());
    UnscaledUpdate(Time::UnscaledDeltaTime());
    // The tick comes in the frame after the counter has reached 1. At 0.25 seconds a frame, four
    // frames fill it and the fifth raises the event. A long frame still gives one tick, as the
    // surplus is dropped.
    if (secondTickCounter < 1) {
        secondTickCounter += Time::UnscaledDeltaTime();
    } else {
        secondTickCounter = 0;
        OneSecondTick();
    }
}

void TimeManager::LateStep() {
    LateUpdateTick(Time::DeltaTime());
    UnscaledLateUpdate(Time::UnscaledDeltaTime());
}

void TimeManager::FixedStep() {
    FixedUpdateTick(Time::FIXED_DELTA_TIME);
    // Fixed steps only come while scaled time moves, but the scale may have been set to 0 during this frame.
    const float scale = Time::TimeScale();
    // At a scale of 0.5 a fixed step covers twice its length in unscaled time.
    UnscaledFixedUpdate(scale > 0 ? Time::FIXED_DELTA_TIME / scale : Time::FIXED_DELTA_TIME);
}
