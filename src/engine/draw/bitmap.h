#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = uint32_t;

/// Whole pixels counted from a bitmap's top left. The right and bottom edges are not included.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return left >= right || top >= bottom; }
    bool operator==(const PixelRect&) const = default;
};

inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);

    /// These two give an empty bitmap when there is no sound PNG to read.
    static Bitmap LoadPng(const std::string& path);
    static Bitmap DecodePng(std::string_view bytes);
    [[nodiscard]] bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    /// The pixels with their alpha divided out again, as files and the desktop expect them.
    std::vector<Pixel> StraightPixels() const;

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
