#include "engine/render/graphics_card.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>

/// Through X, a graphics card draws only by an extension of the server's own. A server without one, such as Xvfb,
/// leaves OpenGL to a program on the processor, whatever cards the machine has.
bool DisplayOffersGraphicsCard(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
    // SDL has loaded the library already; the game links none of it.
    void* library = SDL_LoadObject("libX11.so.6");
    using Query = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = library ? reinterpret_cast<Query>(SDL_LoadFunction(library, "XQueryExtension")) : nullptr;
    const bool offers = !query || std::ranges::any_of(std::array{"DRI3", "DRI2", "NV-GLX"}, [&](const char* name) {
        int opcode = 0, event = 0, error = 0;
        return query(system.info.x11.display, name, &opcode, &event, &error) != 0;
    });
    if (library) SDL_UnloadObject(library);
    return offers;
}
