/*
 * Keeps the picture's size in the engine's local storage, 1280 by 720 until it is resized, and
 * works out the rest from it on each call.
 */
#include "engine/draw/screen.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

} // namespace

int Screen::Width() {
    return Engine::Local<ScreenSize>().width;
}

int Screen::Height() {
    return Engine::Local<ScreenSize>().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

float Screen::ArtScale() {
    // The smaller ratio lets the whole reference area fit: 1280 by 960 gives 0.667, not 0.889.
    return std::min(Size().x / REFERENCE_WIDTH, Size().y / REFERENCE_HEIGHT);
}

void Screen::Resize(int width, int height) {
    // Sizes of zero or less are ignored, so `Aspect` never divides by zero.
    if (width > 0 && height > 0) Engine::Local<ScreenSize>() = {width, height};
}
