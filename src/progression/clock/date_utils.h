#pragma once

#include <cstdint>
#include <string>

/// A wall-clock reading, with a mark that says whose wall it was read from.
struct DateTime {
    enum class Kind { Unmarked, Utc, Local };

    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    static DateTime FromCalendar(int year, int month, int day, Kind kind = Kind::Unmarked);
    static DateTime UtcNow();
    /// The local midnight with which today began.
    static DateTime Today();

    DateTime AddSeconds(double seconds) const;

    /// Steps of 100 ns since 0001-01-01 00:00:00.
    int64_t ticks = 0;
    Kind kind = Kind::Unmarked;
};

/// Conversions between calendar time and Unix seconds, in which the game keeps every moment.
namespace DateUtils {

inline constexpr int64_t UNIX_MINUTE = 60;
inline constexpr int64_t UNIX_HOUR = 3600;
inline constexpr int64_t UNIX_DAY = 86400;

/// Now, by the device's clock.
int64_t UnixTime();
int32_t UnixTime32();

/// Anything not marked UTC is taken as local time.
int64_t ToUnixTime(DateTime dateTime);
int32_t ToUnixTime32(DateTime dateTime);
/// The UTC wall time, unmarked: converting it back shifts it by the device's time zone.
DateTime ToDateTime(int64_t seconds);

/// Whether now lies in the window. One that ends before it begins never closes.
bool DateFallsWithin(DateTime begin, DateTime end);
/// Such as "2024-03-05T07:08:09", with no zone conversion.
std::string GetSortableDateTimeString(DateTime dateTime);

} // namespace DateUtils
