#pragma once

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"

class Clock;

/// Everything from outside that a run depends on. The same set-up and the same taps give the same game.
struct EngineSetup {
    std::shared_ptr<Clock> clock;
    uint64_t seed = 0;
    std::string dataFolder;
    std::string assetsFolder;
    std::string language = "en";
    bool plainFiles = false;
};

/// The stretches of a frame, in order. Drawing follows them and is up to whoever runs the frames.
enum class Phase {
    Input,
    PostedWork,
    SceneChanges,
    Start,
    Fixed,
    Frame,
    Routines,
    Animation,
    Late,
    EndOfFrame,
    EndOfFrameRoutines,
    Destruction,
    Layout,
    Sound,
};

/// The state behind the functions of Time.
struct FrameTiming {
    int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    float scale = 1;
    int targetFrameRate = 30;
};

/// One run of the game: its frames, and all state that would otherwise be global. There is one at a time;
/// destroying it and making another is a restart.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool Exists();
    static Engine& Current();

    /// The run's one T, default-constructed on first use. They are destroyed after the scenes, latest first.
    /// A system that needs time in each frame subscribes to a phase in its constructor.
    template <class T>
    static T& Local() {
        static const size_t slot = NextLocalSlot();
        Engine& engine = Current();
        if (void* found = engine.FindLocal(slot)) return *static_cast<T*>(found);
        return *static_cast<T*>(engine.AddLocal(slot, std::make_shared<T>()));
    }

    static Event<>& On(Phase phase);
    /// Runs the work at the start of the next frame.
    static void Post(Action work);

    /// Runs the work; an exception from it is logged with the text that `describe` gives, and counted.
    template <class Work, class Describe>
    static void Guard(Work&& work, Describe&& describe) {
        try {
            work();
        } catch (const std::exception& failure) {
            Current().ReportFailure(describe(), failure);
        }
    }

    /// Does nothing while paused. A long frame counts as a third of a second.
    void RunFrame(float seconds);
    void SetPaused(bool pause);
    /// Pauses, then tells everyone that the application ends.
    void Quit();
    void Abort(const std::string& reason);

    bool IsPaused() const { return paused; }
    bool IsQuitting() const { return quitting; }
    /// Empty unless the game has given up.
    const std::string& AbortReason() const { return abortReason; }
    /// How many exceptions have reached the frame loop.
    int FailureCount() const { return failureCount; }

    const EngineSetup& Setup() const { return setup; }
    FrameTiming& Timing() { return timing; }
    RandomGenerator& Generator() { return generator; }

    Event<bool> OnPause;
    Event<> OnQuit;
    /// Raised by the destructor while all locals still exist.
    Event<> OnShutdown;

private:
    static size_t NextLocalSlot();
    void* FindLocal(size_t slot) const { return slot < locals.size() ? locals[slot].get() : nullptr; }
    void* AddLocal(size_t slot, std::shared_ptr<void> local);
    void RunPostedWork();
    void ReportFailure(const std::string& place, const std::exception& failure);

    EngineSetup setup;
    FrameTiming timing;
    RandomGenerator generator;
    std::array<Event<>, size_t(Phase::Sound) + 1> phases;
    std::vector<Action> postedWork;
    std::vector<std::shared_ptr<void>> locals;
    std::vector<size_t> localsByAge;
    std::string abortReason;
    int failureCount = 0;
    bool paused = false;
    bool quitting = false;
};
