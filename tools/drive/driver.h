#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/geometry.h"
#include "engine/input/hit_test.h"
#include "engine/json/json_value.h"
#include "engine/program/run_folders.h"
#include "engine/render/display.h"

class SimulatedClock;

/// What a script asked for cannot be done.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game with no display, on a simulated clock, and a finger to play it with. Taps go through the real hit
/// test. Points are window pixels from the top left; a path is the end of an object's path.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 30;
    static constexpr float PATIENCE_SECONDS = 60;

    struct Options {
        /// Its clock is made here, from `now`.
        EngineSetup setup;
        int64_t now = 0;
        int64_t utcOffset = 0;
        int width = 1280;
        int height = 720;
        bool offline = false;
        /// What to run in place of the game's start-up.
        std::function<void()> start;
    };

    explicit Driver(Options options);
    /// Pauses and quits, as closing the window does.
    ~Driver();

    // Time

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// False if the condition did not come true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = PATIENCE_SECONDS);
    void WaitUntilTappable(std::string_view path);
    /// The device's clock jumps; no frame runs.
    void Skip(double seconds);
    /// How long the game has run, skips not counted.
    double GameSeconds() const { return double(frameMilliseconds.size()) / FRAMES_PER_SECOND; }
    /// What the device's clock says now.
    int64_t UnixSeconds() const;

    // The finger. These take frames, and throw `CommandError` for what cannot be tapped now.

    void Tap(std::string_view path);
    void Tap(SceneObject& object);
    void Tap(Vec2 point);
    void Hold(double seconds, std::string_view path);
    void Hold(double seconds, Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    // The world outside

    void SetNetwork(bool on);
    void SetPaused(bool paused);
    void Quit();

    // Looking

    /// The first object on that path that a tap would reach, with the point that reaches it.
    std::optional<HitTest::Tappable> FindTappable(std::string_view path) const;
    bool CanTap(std::string_view path) const { return FindTappable(path).has_value(); }
    /// Empty until the first scene has been entered.
    std::string SceneName() const;
    /// The ids of the open popups, the top one last.
    std::vector<std::string> PopupIDs() const;
    void SaveScreenshot(const std::string& file);
    KeyedRecord Dump() const;
    /// What the first showing text on that path says, as `Dump` lists it; empty when none is.
    std::string TextAt(std::string_view path) const;
    /// {"switches": [{"path", "on"}]}: each switch that is on show, and how it stands.
    KeyedRecord Switches() const;
    KeyedRecord Stats();
    /// What the analytics log holds of that event, oldest first.
    std::vector<KeyedRecord> AnalyticsEvents(std::string_view event) const;
    int FailureCount() const { return engine.FailureCount(); }

private:
    Vec2 RequireTapPoint(std::string_view path) const;

    std::shared_ptr<SimulatedClock> clock;
    std::string dataFolder;
    RunFolders folders;
    HeadlessDisplay display;
    Engine engine;
    std::vector<float> frameMilliseconds;
    int errorsBefore;
};
