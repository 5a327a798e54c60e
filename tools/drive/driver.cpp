/*
 * Runs the game one simulated frame at a time and plays it with a pointer. Waits, holds and drags
 * all come down to `RunFrames`, which moves the shared clock first and the engine after it; `Skip`
 * moves the clock alone. A tap by path or object is first turned into a window point, and the
 * point then goes through `Hold`. What cannot be tapped is thrown as `CommandError`, and so is the
 * reason when the engine aborts.
 */
#include "drive/driver.h"

#include <ctime>

#include "app/game.h"
#include "drive/driven_device.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "platform/local/local_notifications.h"
#include "platform/platform.h"

namespace {

constexpr int DRAG_FRAMES = 10;

EngineSetup WithClock(EngineSetup setup, std::shared_ptr<Clock> clock) {
    setup.clock = std::move(clock);
    return setup;
}

// Half a second makes 15 frames; a hundredth of a second makes none.
int FramesIn(double seconds) {
    return RoundTo(seconds * Driver::FRAMES_PER_SECOND);
}

} // namespace

// The clock has to exist before the engine, which receives it in its setup. `errorsBefore` is read
// once the engine is built, so `Stats` counts the errors logged from then on.
Driver::Driver(Options options)
    : clock(std::make_shared<SimulatedClock>(options.now, options.utcOffset)),
      dataFolder(options.setup.dataFolder),
      folders(options.setup),
      display(options.width, options.height),
      engine(WithClock(options.setup, clock)),
      errorsBefore(Log::ErrorCount()) {
    display.SyncScreen();
    // Device and network are set before the start-up runs, so that a link opened there is kept and
    // an offline run is offline from its first frame.
    Platform::Get().device = std::make_shared<DrivenDevice>(Platform::Get().device);
    SetNetwork(!options.offline);
    options.start ? options.start() : StartGame();
}

Driver::~Driver() {
    Quit();
}

void Driver::RunFrames(int count) {
    constexpr double FRAME_SECONDS = 1.0 / FRAMES_PER_SECOND;
    for (int i = 0; i < count; ++i) {
        clock->Advance(FRAME_SECONDS);
        // While paused the clock goes on, but no frame time is recorded, so `GameSeconds` and the
        // frame statistics leave the pause out.
        if (engine.IsPaused()) {
            // As the desktop program does while it waits in the background.
            if (auto* notifications = dynamic_cast<LocalNotifications*>(Platform::Get().notifications.get()))
                notifications->Poll();
            continue;
        }
        // Processor time, which other programs on the machine do not inflate.
        const std::clock_t start = std::clock();
        engine.RunFrame(FRAME_SECONDS);
        frameMilliseconds.push_back(float(std::clock() - start) * 1000 / CLOCKS_PER_SEC);
        if (!engine.AbortReason().empty()) throw CommandError(engine.AbortReason());
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so a wait of 0
    // seconds still looks once.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Driver::WaitUntilTappable(std::string_view path) {
    if (!WaitUntil([&] { return CanTap(path); })) {
        throw CommandError(Format("\"{0}\" could not be tapped within {1} seconds.", path, PATIENCE_SECONDS));
    }
}

void Driver::Skip(double seconds) {
    clock->Advance(seconds);
}

int64_t Driver::UnixSeconds() const {
    return clock->UnixMilliseconds() / 1000;
}

void Driver::Tap(std::string_view path) {
    Tap(RequireTapPoint(path));
}

void Driver::Tap(SceneObject& object) {
    const auto point = HitTest::FindTapPoint(object);
    if (!point) throw CommandError(Format("\"{0}\" cannot be tapped now.", object.Path()));
    Tap(*point);
}

void Driver::Tap(Vec2 point) {
    // Down and up in one frame, so that a button that is still springing open cannot slip away in between.
    Hold(0, point);
}

void Driver::Hold(double seconds, std::string_view path) {
    Hold(seconds, RequireTapPoint(path));
}

void Driver::Hold(double seconds, Vec2 point) {
    // While paused the time passes, but the game gets no pointer events.
    if (engine.IsPaused()) return Wait(seconds);
    Input::Get().PointerDown(point);
    Wait(seconds);
    Input::Get().PointerUp(point);
    // Gives the game a frame to act on the release before the caller looks at the result.
    RunFrames();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    if (engine.IsPaused()) return RunFrames(DRAG_FRAMES);
    Input::Get().PointerDown(from);
    // The first move goes a tenth of the way and the tenth lands on `to`. The frame after the loop
    // shows the game the pointer at rest there before it lifts.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        RunFrames();
        Input::Get().PointerMove(Lerp(from, to, float(frame) / DRAG_FRAMES));
    }
    RunFrames();
    Input::Get().PointerUp(to);
    RunFrames();
}

void Driver::SetNetwork(bool on) {
    Platform::Get().faults.networkOff = !on;
}

void Driver::SetPaused(bool paused) {
    engine.SetPaused(paused);
}

void Driver::Quit() {
    engine.Quit();
}

Vec2 Driver::RequireTapPoint(std::string_view path) const {
    const auto found = FindTappable(path);
    if (!found) throw CommandError(Format("\"{0}\" cannot be tapped now.", path));
    return found->windowPoint;
}
