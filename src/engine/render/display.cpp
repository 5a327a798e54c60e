/*
 * Has the stage gather the scenes into one draw list, which then goes either to a batcher that
 * only counts draw calls or to the compositor, which paints it in memory.
 */
#include "engine/render/display.h"

#include "engine/core/engine.h"
#include "engine/draw/screen.h"
#include "engine/draw/stage.h"
#include "engine/render/batcher.h"
#include "engine/render/compositor.h"

const DrawList& Display::Compose() {
    Engine::Local<Stage>().Compose(list);
    return list;
}

int Display::CountDrawCalls() {
    return static_cast<int>(Batcher().Group(Compose()).size());
}

HeadlessDisplay::HeadlessDisplay(int width, int height)
    : width(width), height(height), compositor(std::make_unique<Compositor>()) {}

// Defined here because destroying the compositor needs its full type, which the header only
// declares.
HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::SyncScreen() {
    Screen::Resize(width, height);
}

void HeadlessDisplay::DrawFrame() {
    compositor->Draw(Compose(), Screen::ArtScale());
}

const Bitmap& HeadlessDisplay::Screenshot() {
    // A text sharpens only once it has been drawn twice at one scale.
    Compose();
    DrawFrame();
    return compositor->Frame();
}
