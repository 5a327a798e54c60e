#include "engine/render/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/draw/screen.h"
#include "engine/render/gpu_renderer.h"
#include "engine/render/software_renderer.h"

namespace {

constexpr int MIN_WIDTH = 480;
constexpr int MIN_HEIGHT = 270;
constexpr int LARGE_BLOCK_BYTES = 512 * 1024;

/// Asked first, because merely trying an emulated OpenGL takes longer and more memory than the whole game.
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

    const std::string_view wanted = HintOf(SDL_HINT_RENDER_DRIVER);
    const bool worthTrying = wanted.empty() ? HasGraphicsDevice() : wanted != "software";
    accelerated = worthTrying && OpenAccelerated(settings, !wanted.empty());
    if (!accelerated) OpenSoftware(settings);
    SDL_ShowWindow(window.get());
}

Window::~Window() = default;

bool Window::OpenAccelerated(const Settings& settings, bool evenIfEmulated) {
    window.reset(OpenWindow(settings));
    std::unique_ptr<GpuRenderer> gpu = GpuRenderer::Create(window.get());
    if (!gpu || (gpu->IsEmulated() && !evenIfEmulated)) return false;
    renderer = std::move(gpu);
    return true;
}

void Window::OpenSoftware(const Settings& settings) {
    // X11 takes pixels directly. Elsewhere SDL may have to show them through a texture.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window.reset();
    window.reset(OpenWindow(settings));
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
