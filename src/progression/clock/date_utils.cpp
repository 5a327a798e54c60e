/*
 * Converts between ticks counted from the year 1 and Unix seconds, with EPOCH_TICKS as the
 * distance between the two starting points. The device clock supplies both the present moment and
 * the offset of local time. A DateTime's kind decides in ToUnixTime whether that offset is taken
 * off.
 */
#include "progression/clock/date_utils.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"

namespace {

/// 1970-01-01 00:00:00 and 9999-12-31 23:59:59, in seconds since the start of the calendar.
constexpr int64_t EPOCH_SECONDS = 62'135'596'800;
constexpr int64_t LAST_SECOND = 315'537'897'599;

constexpr int64_t EPOCH_TICKS = EPOCH_SECONDS * DateTime::TICKS_PER_SECOND;
constexpr int64_t TICKS_PER_MILLISECOND = DateTime::TICKS_PER_SECOND / 1000;
constexpr int64_t TICKS_PER_DAY = DateUtils::UNIX_DAY * DateTime::TICKS_PER_SECOND;

// The offset is asked for without a date, so a moment in another season is converted with the same
// one.
int64_t LocalOffsetTicks() {
    return Time::DeviceClock().UtcOffsetSeconds() * DateTime::TICKS_PER_SECOND;
}

} // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, Kind kind) {
    // A day past the end of its month runs on into the next, so 31 April gives 1 May.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return {EPOCH_TICKS + date.time_since_epoch().count() * TICKS_PER_DAY, kind};
}

DateTime DateTime::UtcNow() {
    return {EPOCH_TICKS + Time::DeviceClock().UnixMilliseconds() * TICKS_PER_MILLISECOND, Kind::Utc};
}

DateTime DateTime::Today() {
    const int64_t localTicks = UtcNow().ticks + LocalOffsetTicks();
    // The remainder is the time passed since local midnight, and taking it off leaves the midnight
    // itself.
    return {localTicks - localTicks % TICKS_PER_DAY, Kind::Local};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + RoundTo<int64_t>(seconds * TICKS_PER_SECOND), kind};
}

int64_t DateUtils::UnixTime() {
    return Time::DeviceClock().UnixSeconds();
}

int32_t DateUtils::UnixTime32() {
    return static_cast<int32_t>(UnixTime());
}

int64_t DateUtils::ToUnixTime(DateTime dateTime) {
    // With an offset of 7200 seconds, an unmarked 1970-01-01 02:00:00 gives 0.
    const int64_t utcTicks = dateTime.ticks - (dateTime.kind == DateTime::Kind::Utc ? 0 : LocalOffsetTicks());
    return (utcTicks - EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
}

int32_t DateUtils::ToUnixTime32(DateTime dateTime) {
    return static_cast<int32_t>(ToUnixTime(dateTime));
}

DateTime DateUtils::ToDateTime(int64_t seconds) {
    // Keeps the result between the years 1 and 9999, and the multiplication below within 64 bits.
    const int64_t withinCalendar = std::clamp(seconds, -EPOCH_SECONDS, LAST_SECOND - EPOCH_SECONDS);
    return {EPOCH_TICKS + withinCalendar * DateTime::TICKS_PER_SECOND, DateTime::Kind::Unmarked};
}

bool DateUtils::DateFallsWithin(DateTime begin, DateTime end) {
    const int64_t beginTime = ToUnixTime(begin);
    const int64_t endTime = ToUnixTime(end);
    const int64_t now = UnixTime();
    // Both ends belong to the window. With begin 200 and end 100, it is closed at 150 and open
    // from 200 onwards.
    return now >= beginTime && (endTime >= now || beginTime > endTime);
}

std::string DateUtils::GetSortableDateTimeString(DateTime dateTime) {
    using namespace std::chrono;
    const sys_seconds moment(seconds(dateTime.ticks / DateTime::TICKS_PER_SECOND - EPOCH_SECONDS));
    // Rounds down, not towards zero, so that moments before 1970 get the right day: second -1
    // falls on 1969-12-31, at 23:59:59.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}
