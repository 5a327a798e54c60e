/*
 * Drives the engine from SDL events and a steady clock. `Run` draws one frame at once, then
 * alternates between `HandleEventsUntil`, which waits and passes events on, and `RunFrame`, which
 * sets the next deadline. Closing, focus and minimising only set flags, which `Run` reads after
 * each round of events to end, pause or go on.
 */
#include "engine/program/desktop_loop.h"

#include <SDL.h>

#include <thread>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/strings.h"
#include "engine/draw/screen.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/sound/sound_device.h"

using namespace std::chrono_literals;

namespace {

// The pointer id of the mouse, given where fingers give SDL's finger id.
constexpr int64_t MOUSE = -1;

// Keys that produce no text to type; characters arrive separately, as SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> EDITING_KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

std::chrono::nanoseconds FramePeriod() {
    // Whole nanoseconds: 60 frames a second give 16,666,666.
    return std::chrono::nanoseconds(1s) / Application::TargetFrameRate();
}

} // namespace

std::string DesktopLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even if it names no two-letter
        // code: LC_ALL=C gives "en" whatever LANG says.
        if (!value || !*value) continue;
        const std::string code = ToLower(Split(value, "_-.@:").front());
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

DesktopLoop::DesktopLoop(Window& window) : window(window) {
    // Fingers are handled as fingers; and the click that brings the window back must not also press something.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
}

void DesktopLoop::Run() {
    Engine& engine = Engine::Current();
    lastFrame = nextFrame = SteadyClock::now();
    RunFrame();
    // Lives until `Run` returns, so it is still there during `engine.Quit()`.
    const SoundDevice sound;
    for (bool shown = false; !ending && engine.AbortReason().empty();) {
        // While paused the wait ends at the first event or after a second, so `OnIdle` can also
        // come sooner than a second apart.
        HandleEventsUntil(engine.IsPaused() ? SteadyClock::now() + 1s : nextFrame);
        if (!std::exchange(shown, true)) OnFirstFrameShown();
        // Checked again, because the events just handled may have closed the window, and no
        // further frame should run then.
        if (ending) break;
        engine.SetPaused(minimised || !focused);
        if (!engine.IsPaused()) {
            RunFrame();
            continue;
        }
        // A paused window that was resized or uncovered is laid out and drawn once, without
        // advancing the game.
        if (std::exchange(stale, false) && !minimised) {
            window.SyncScreen();
            Engine::On(Phase::Layout)();
            window.DrawFrame();
        }
        // Marks the pause for `RunFrame`, which then counts one nominal period instead of the
        // whole time away.
        lastFrame = {};
        OnIdle();
    }
    engine.Quit();
}

// At 60 frames a second the period is 16.7 ms. A frame that starts 3 ms late puts the next one
// 13.7 ms ahead, back on the beat. One that starts 30 ms late has already missed the next beat, so
// the lower bound of half a period applies and the next comes 8.3 ms later.
void DesktopLoop::RunFrame() {
    const auto now = SteadyClock::now();
    const bool resumed = lastFrame == SteadyClock::time_point();
    const std::chrono::duration<float> elapsed = resumed ? FramePeriod() : now - lastFrame;
    lastFrame = now;
    // Counted from when this frame was due, so that the rate holds; but lost time is not made up for.
    nextFrame = std::max(nextFrame + FramePeriod(), now + FramePeriod() / 2);

    window.SyncScreen();
    Engine::Current().RunFrame(elapsed.count());
    Engine::Guard([this] { window.DrawFrame(); }, [] { return "drawing"; });
}

// When paused, it blocks in SDL so that an event wakes it at once. When running, it sleeps to the
// deadline first and then drains the queue, so the coming frame sees the latest input. A deadline
// already past does not delay it.
void DesktopLoop::HandleEventsUntil(SteadyClock::time_point deadline) {
    SDL_Event event;
    if (Engine::Current().IsPaused()) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (SDL_WaitEventTimeout(&event, int(wait.count()))) HandleEvent(event);
    } else {
        std::this_thread::sleep_until(deadline);
    }
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void DesktopLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: ending = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: window.Invalidate(); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::Get().TypeText(event.text.text); break;
        default:
            // The paused state changes only in `Run`, after the queue is drained, so a click that
            // arrives together with the focus is still dropped.
            if (!Engine::Current().IsPaused()) HandlePointerEvent(event);
    }
}

void DesktopLoop::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.Invalidate();
            // Read only while paused; a running loop redraws anyway.
            stale = true;
            break;
        default: break;
    }
}

void DesktopLoop::HandlePointerEvent(const SDL_Event& event) {
    const auto mouseAt = [this](int x, int y) { return HitTest::FlipY(window.ToScreenPoint(float(x), float(y))); };
    const auto finger = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * Screen::Size(); };
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(mouseAt(event.button.x, event.button.y), MOUSE);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(mouseAt(event.button.x, event.button.y), MOUSE);
            break;
        case SDL_MOUSEMOTION: input.PointerMove(mouseAt(event.motion.x, event.motion.y), MOUSE); break;
        case SDL_MOUSEWHEEL:
            // Both axes make one amount: scrolling right counts like scrolling down.
            input.Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_FINGERDOWN: input.PointerDown(finger(), event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: input.PointerMove(finger(), event.tfinger.fingerId); break;
        case SDL_FINGERUP: input.PointerUp(finger(), event.tfinger.fingerId); break;
        default: break;
    }
}

void DesktopLoop::HandleKey(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    // Holding F11 toggles once, whereas the editing keys below let repeats through, so a held
    // Backspace keeps deleting.
    if (code == SDLK_F11 && !event.key.repeat) window.ToggleFullScreen();
    for (const auto& [sdlKey, key] : EDITING_KEYS) {
        if (code == sdlKey) Input::Get().KeyDown(key);
    }
}
