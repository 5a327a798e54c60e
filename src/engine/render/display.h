#pragma once

#include <memory>
#include <string>

#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"

class Compositor;

/// Where the running engine's picture goes: a `Window`, or a `HeadlessDisplay`. The calls below need an engine to be
/// running, but a display may be made before one and outlive it.
class Display {
public:
    virtual ~Display() = default;

    /// Tells `Screen` the display's size. Call it once the engine exists, and then before each frame.
    virtual void SyncScreen() = 0;
    /// Draws the scenes as they stand. Call it after the frame's layout.
    virtual void DrawFrame() = 0;

    /// How many draw calls a graphics card needs for the scenes as they stand.
    int CountDrawCalls();

protected:
    /// Gathers what the scenes show now.
    const DrawList& Compose();

private:
    DrawList list;
};

/// A display that is only memory, for screenshots and tests. Its pictures are the software renderer's.
class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(int width, int height);
    ~HeadlessDisplay() override;

    void SyncScreen() override;
    void DrawFrame() override;

    /// Draws the scenes as they stand; `DrawFrame` need never have been called.
    const Bitmap& Screenshot();
    [[nodiscard]] bool SavePng(const std::string& path) { return Screenshot().SavePng(path); }

private:
    int width;
    int height;
    std::unique_ptr<Compositor> compositor;
};
