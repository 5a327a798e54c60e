#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view file) const { return path + "/" + std::string(file); }

private:
    std::string path;
};

/// Whether the text is well-formed UTF-8 (RFC 3629): no overlong form, no surrogate, nothing above U+10FFFF, no
/// character cut short. Written apart from Log::Escape, so that each checks the other.
bool IsUtf8(std::string_view text);

/// Collects the log lines that are written while it exists.
class LogCapture : public Tracked {
public:
    LogCapture();

    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

/// A running engine with no window, on a simulated clock, an empty data folder and the packed assets.
/// An exception that reaches the frame loop fails the test, unless it is counted in `expectedFailures`.
class EngineFixture : public Tracked {
public:
    static constexpr float FRAME = 1.0f / 30;
    /// Monday 2026-06-01, 12:00 UTC.
    static constexpr int64_t START_TIME = 1'780'315'200;

    EngineFixture();
    ~EngineFixture();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False if the condition did not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// Quits as the program would. StartEngine then begins a new run with `setup`, on the same folder and clock.
    void StopEngine();
    void StartEngine();

    TemporaryFolder dataFolder;
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>(START_TIME);
    LogCapture log;
    EngineSetup setup;
    std::unique_ptr<Engine> engine;
    int expectedFailures = 0;
};
