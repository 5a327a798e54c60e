#pragma once

#include "engine/core/geometry.h"

/// The size of the picture, in real pixels. Screen points count from the bottom left, with y up.
class Screen {
public:
    /// What art and layouts are made for. All of it shows at any window shape; other shapes show more round it.
    static constexpr float REFERENCE_WIDTH = 1920;
    static constexpr float REFERENCE_HEIGHT = 1080;

    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();
    /// Screen pixels to one art pixel.
    static float ArtScale();

    /// For the display to call.
    static void Resize(int width, int height);
};
