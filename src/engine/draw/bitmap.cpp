#include "engine/draw/bitmap.h"

#include <png.h>

#include <bit>

#include "engine/core/files.h"

namespace {

constexpr png_uint_32 PIXEL_FORMAT = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr png_uint_32 MAX_SIDE = 16000;

/// Leaves clear and opaque pixels alone, which is nearly all of them.
template <class Convert>
void ConvertTranslucent(std::vector<Pixel>& pixels, Convert convert) {
    for (Pixel& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 255 || pixel == 0) continue;
        auto channel = [&](int shift) { return alpha ? convert((pixel >> shift) & 0xff, alpha) << shift : 0; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::LoadPng(const std::string& path) {
    return DecodePng(Files::Read(path).value_or(""));
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    if (std::max(image.width, image.height) > MAX_SIDE) {
        png_image_free(&image);
        return {};
    }
    image.format = PIXEL_FORMAT;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
    ConvertTranslucent(bitmap.pixels, [](uint32_t value, uint32_t alpha) { return (value * alpha + 127) / 255; });
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    if (IsEmpty()) return false;
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PIXEL_FORMAT,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, StraightPixels().data(), 0, nullptr)) return false;
    bytes.resize(size);
    return static_cast<bool>(Files::Write(path, bytes));
}

std::vector<Pixel> Bitmap::StraightPixels() const {
    std::vector<Pixel> straight = pixels;
    ConvertTranslucent(
        straight, [](uint32_t value, uint32_t alpha) { return std::min(255u, (value * 255 + alpha / 2) / alpha); });
    return straight;
}
