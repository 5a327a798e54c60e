#pragma once

struct SDL_Window;

/// Whether the window's display lets a graphics card draw in it. Apart from the rest of the engine, as the system's
/// headers that answer it use the engine's names for their own types.
bool DisplayOffersGraphicsCard(SDL_Window* window);
