/*
 * Makes small sprites from code, so that tests need no image files.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"

/// A sprite on a page of its own, with `paint` giving the pixel at each place.
inline SpritePtr PaintSprite(int width, int height, const std::function<Pixel(int x, int y)>& paint,
                             Border border = {}) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) bitmap.Row(y)[x] = paint(x, y);
    }
    const Vec2 size(width, height);
    // The loader keeps its own copy of the bitmap, so it can be called again after this function
    // has returned.
    auto page =
        std::make_shared<Texture>("page", size, std::vector<Texture::Rendition>{{1, [bitmap] { return bitmap; }}});
    // The pivot is the middle: a sprite 22 wide placed at x = 11 covers 0 to 22.
    return std::make_shared<Sprite>("sprite", page, Rect{{0, 0}, size}, Vec2(0.5f), border);
}

inline SpritePtr PlainSprite(int width, int height, Pixel colour, Border border = {}) {
    return PaintSprite(width, height, [colour](int, int) { return colour; }, border);
}
