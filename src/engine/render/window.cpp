#include "engine/render/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "engine/render/gpu_renderer.h"
#include "engine/render/graphics_card.h"
#include "engine/render/software_renderer.h"

namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
constexpr int LARGE_BLOCK_BYTES = 512 * 1024;

/// Both asked first, because merely trying an emulated OpenGL takes longer and more memory than the whole game: even
/// once it is given up, its libraries hold some 60 MiB.
bool HasGraphicsDevice() {
    if (SDL_getenv("LIBGL_ALWAYS_SOFTWARE")) return false;
    constexpr std::array DEVICES{"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidiactl", "/dev/dxg"};
    return std::ranges::any_of(DEVICES, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

std::string_view HintOf(const char* name) {
    const char* value = SDL_GetHint(name);
    return value ? value : "";
}

SDL_Window* OpenWindow(const Window::Settings& settings) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) throw WindowError(std::string("Could not open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, std::min(MIN_WIDTH, settings.width), std::min(MIN_HEIGHT, settings.height));
    return window;
}

} // namespace

Window::Video::Video() {
    // Wayland cannot work without this folder, and would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("No display is available: ") + SDL_GetError());
    }
    // With no desktop SDL falls back, unasked, on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && HintOf(SDL_HINT_VIDEODRIVER) != driver) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("No display is available.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Settings& settings) : window(nullptr, SDL_DestroyWindow) {
    // Otherwise the C library learns to keep freed atlases in its heap, and memory only ever grows.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);

    window.reset(OpenWindow(settings));
    const std::string whyNot = TryAccelerating(HintOf(SDL_HINT_RENDER_DRIVER));
    if (!whyNot.empty()) {
        Log::Info("Drawing on the processor: {0}.", whyNot);
        OpenSoftware(settings);
    }
    SDL_ShowWindow(window.get());
}

Window::~Window() = default;

std::string Window::TryAccelerating(std::string_view wanted) {
    if (wanted == "software") return "SDL_RENDER_DRIVER asks for it";
    if (wanted.empty() && !DisplayOffersGraphicsCard(window.get())) return "the display has no graphics card";
    if (wanted.empty() && !HasGraphicsDevice()) return "there is no graphics card";
    std::unique_ptr<GpuRenderer> gpu = GpuRenderer::Create(window.get());
    if (!gpu) return std::string("the graphics card cannot draw in the window: ") + SDL_GetError();
    // Named, it is used all the same.
    if (gpu->IsEmulated() && wanted.empty()) return "OpenGL is only emulated here, by " + gpu->Describe();
    Log::Info("Drawing with {0}{1}.", gpu->Describe(),
              gpu->IsEmulated() ? ", which only emulates a graphics card" : "");
    renderer = std::move(gpu);
    return {};
}

void Window::OpenSoftware(const Settings& settings) {
    // X11 takes pixels directly. Elsewhere SDL may have to show them through a texture.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // One that OpenGL has been tried on is OpenGL's for good.
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_OPENGL) {
        window.reset();
        window.reset(OpenWindow(settings));
    }
    if (!SDL_GetWindowSurface(window.get())) {
        throw WindowError(std::string("Could not draw in the window: ") + SDL_GetError());
    }
    renderer = std::make_unique<SoftwareRenderer>(window.get());
}

void Window::SyncScreen() {
    const auto [width, height] = renderer->OutputSize();
    Screen::Resize(width, height);
}

void Window::DrawFrame() {
    renderer->Present(Compose());
}

void Window::Invalidate() {
    renderer->Invalidate();
}

void Window::SetIcon(const Bitmap& icon) {
    if (icon.IsEmpty()) return;
    std::vector<Pixel> pixels = icon.StraightPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::ToggleFullScreen() {
    const bool isFullScreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::ToScreenPoint(float x, float y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {x / std::max(width, 1) * Screen::Width(), (1 - y / std::max(height, 1)) * Screen::Height()};
}
