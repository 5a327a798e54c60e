#pragma once

#include <chrono>
#include <string>

#include "engine/core/event.h"

class Window;
union SDL_Event;

/// The user's language by the locale, as a lower-case two-letter code.
std::string DesktopLanguage();

/// Runs the engine's frames in a window, feeds it the mouse, the touch screen and the keyboard, and sleeps in between.
/// While the window is minimised or out of focus the application is paused.
class DesktopLoop {
public:
    explicit DesktopLoop(Window& window);

    /// Until the window is closed, the process is told to end, or the game gives up. The engine has quit by then.
    void Run();

    /// About once a second while no frames run.
    Event<> OnIdle;
    /// Once, when the first frame has been on screen until the second was due: for what the player need not wait for.
    Event<> OnFirstFrameShown;

private:
    using SteadyClock = std::chrono::steady_clock;

    void RunFrame();
    void HandleEventsUntil(SteadyClock::time_point deadline);
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandlePointerEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);

    Window& window;
    SteadyClock::time_point lastFrame;
    SteadyClock::time_point nextFrame;
    bool focused = true;
    bool minimised = false;
    bool stale = false;
    bool ending = false;
};
