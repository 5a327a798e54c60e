/*
 * Has the compositor draw a list, then converts the changed rectangles of its frame into the
 * window's surface. A stale window gets the whole frame instead, and the art scale follows the
 * screen's only after that has held still for a while.
 */
#include "engine/render/software_renderer.h"

#include "engine/draw/screen.h"

namespace {

/// How long the window must keep its size before textures are scaled to it afresh.
constexpr int FRAMES_TO_SETTLE = 10;

} // namespace

Renderer::Size SoftwareRenderer::OutputSize() {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface ? Size{surface->w, surface->h} : Size{};
}

void SoftwareRenderer::Present(const DrawList& list) {
    // Fetched afresh for each frame, because SDL invalidates the surface when the window is
    // resized. Without one the stale flag stays set, and the next frame that succeeds copies
    // everything.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const std::vector<PixelRect>& damage = compositor.Draw(list, SettledArtScale());
    const PixelRect everything{0, 0, list.Width(), list.Height()};
    CopyToWindow(windowIsStale ? std::span(&everything, 1) : std::span(damage), *surface);
    windowIsStale = false;
}

float SoftwareRenderer::SettledArtScale() {
    // A changed scale sets the count to 0, and ten more frames at that scale complete it; until
    // then the old scale stays in use. Only the very first scale is taken at once.
    framesPending = Screen::ArtScale() == pendingArtScale ? std::min(framesPending + 1, FRAMES_TO_SETTLE) : 0;
    pendingArtScale = Screen::ArtScale();
    if (artScale == 0 || framesPending == FRAMES_TO_SETTLE) artScale = pendingArtScale;
    return artScale;
}

void SoftwareRenderer::CopyToWindow(std::span<const PixelRect> areas, SDL_Surface& surface) {
    const Bitmap& frame = compositor.Frame();
    // The frame is opaque, so where the window has no alpha either this is a plain copy.
    const Uint32 format = surface.format->Amask ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    updates.clear();
    for (PixelRect area : areas) {
        // The list's size can differ from the surface's, and unclipped rows would be written
        // outside its pixels.
        area = Intersection(area, {0, 0, surface.w, surface.h});
        if (area.IsEmpty()) continue;
        auto* target = static_cast<uint8_t*>(surface.pixels) + area.top * surface.pitch +
                       area.left * surface.format->BytesPerPixel;
        SDL_ConvertPixels(area.Width(), area.Height(), format, frame.Row(area.top) + area.left,
                          frame.Width() * static_cast<int>(sizeof(Pixel)), surface.format->format, target,
                          surface.pitch);
        updates.push_back({area.left, area.top, area.Width(), area.Height()});
    }
    if (!updates.empty()) SDL_UpdateWindowSurfaceRects(window, updates.data(), static_cast<int>(updates.size()));
}
