#pragma once

#include <cstdint>

/// The device's calendar clock. It can jump either way; frame times never come from it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual int64_t UnixMilliseconds() const = 0;
    /// What the local time zone adds to UTC.
    virtual int64_t UtcOffsetSeconds() const = 0;

    int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};

/// The clock and time zone of the machine.
class SystemClock final : public Clock {
public:
    int64_t UnixMilliseconds() const override;
    int64_t UtcOffsetSeconds() const override;
};

/// A clock that moves only when told to, for tests and scripted play.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(int64_t unixSeconds, int64_t utcOffsetSeconds = 0)
        : microseconds(unixSeconds * 1'000'000), utcOffset(utcOffsetSeconds) {}

    int64_t UnixMilliseconds() const override { return microseconds / 1000; }
    int64_t UtcOffsetSeconds() const override { return utcOffset; }

    void Advance(double seconds);

private:
    int64_t microseconds;
    int64_t utcOffset;
};
