#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/display.h"

class Renderer;
struct SDL_Window;

/// There is no desktop to open a window on, or nothing can be drawn in it. The message is fit for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's resizable window. It draws with the graphics card when there is a real one, and otherwise with our own
/// compositor; `SDL_RENDER_DRIVER` overrides the choice, and the log says what was chosen and why. It starts SDL's
/// video, and leaves the events to its owner.
class Window : public Display {
public:
    struct Settings {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
    };

    /// Throws `WindowError`.
    explicit Window(const Settings& settings);
    ~Window() override;

    void SyncScreen() override;
    void DrawFrame() override;
    /// Makes the next frame show everything afresh: call it when the window has been exposed or resized.
    void Invalidate();

    void SetIcon(const Bitmap& icon);
    void ToggleFullScreen();

    /// Turns a position in a mouse event into a screen point.
    Vec2 ToScreenPoint(float x, float y) const;

private:
    /// Empty when the graphics card draws; otherwise why it does not.
    std::string TryAccelerating(std::string_view wanted);
    void OpenSoftware(const Settings& settings);

    /// Holds SDL's video subsystem open.
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Renderer> renderer;
};
