#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/renderer.h"

/// Draws with our own compositor, and hands the desktop only the areas that changed.
class SoftwareRenderer : public Renderer {
public:
    explicit SoftwareRenderer(SDL_Window* window) : window(window) {}

    Size OutputSize() override;
    void Present(const DrawList& list) override;
    void Invalidate() override { windowIsStale = true; }

private:
    float SettledArtScale();
    void CopyToWindow(std::span<const PixelRect> areas, SDL_Surface& surface);

    SDL_Window* window;
    Compositor compositor;
    bool windowIsStale = true;
    float artScale = 0;
    float pendingArtScale = 0;
    int framesPending = 0;
    std::vector<SDL_Rect> updates;
};
