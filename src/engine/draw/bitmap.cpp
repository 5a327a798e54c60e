/*
 * Decodes PNG bytes into premultiplied pixels and encodes them back. DecodePng owns the libpng
 * structures and the bitmap, ReadPng fills the pixels with straight colour, and ConvertTranslucent
 * then multiplies in the alpha. SavePng goes the other way, dividing the alpha out of a copy
 * before writing.
 */
#include "engine/draw/bitmap.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

#include "engine/core/files.h"

namespace {

constexpr bool IS_LITTLE_ENDIAN = std::endian::native == std::endian::little;
// Either order makes four bytes in memory read as one 0xAARRGGBB integer on that machine.
constexpr png_uint_32 PIXEL_FORMAT = IS_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr png_uint_32 MAX_SIDE = 16000;

struct PngInput {
    std::string_view bytes;
    size_t read = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t count) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    // Comparing with the remainder avoids an overflowing sum. png_error does not return, so the
    // copy is not reached.
    if (count > input.bytes.size() - input.read) png_error(png, "the file ends early");
    std::memcpy(out, input.bytes.data() + input.read, count);
    input.read += count;
}

/// Fills `pixels` in the order of PIXEL_FORMAT. libpng leaves a failure by a long jump back into this function, so
/// nothing in it may need destroying.
bool ReadPng(png_structp png, png_infop info, std::vector<Pixel>& pixels, png_uint_32& width, png_uint_32& height) {
    // Must precede the other libpng calls here, since their errors land on this line with a
    // nonzero result.
    if (setjmp(png_jmpbuf(png))) return false;
    // Our pages are our own files: the checksums, which take a fifth of the decoding, are left unchecked.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // Tested before the pixels are allocated, because a header can claim a huge size.
    if (std::max(width, height) > MAX_SIDE) return false;

    // These transforms turn palette, grey and 16-bit images into four 8-bit channels, with alpha
    // 0xff where there is none. They must be set before png_read_update_info, which works out the
    // resulting row size.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, IS_LITTLE_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    IS_LITTLE_ENDIAN ? png_set_bgr(png) : png_set_swap_alpha(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows below hold exactly four bytes per pixel; a longer one would be written past its
    // end.
    if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) return false;

    pixels.resize(size_t(width) * height);
    // Each pass of an interlaced image adds to the rows left by the one before, so the buffer must
    // persist between passes.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, reinterpret_cast<png_bytep>(pixels.data() + size_t(y) * width), nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

/// Leaves clear and opaque pixels alone, which is nearly all of them.
template <class Convert>
void ConvertTranslucent(std::vector<Pixel>& pixels, Convert convert) {
    for (Pixel& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 255 || pixel == 0) continue;
        // A pixel with alpha 0 but some colour becomes 0, without calling convert, which may
        // divide by alpha.
        auto channel = [&](int shift) { return alpha ? convert((pixel >> shift) & 0xff, alpha) << shift : 0; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::LoadPng(const std::string& path) {
    // An unreadable file becomes empty input, which fails to decode and gives an empty bitmap.
    return DecodePng(Files::Read(path).value_or(""));
}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngInput input{bytes};
    if (info) png_set_read_fn(png, &input, ReadPngBytes);
    Bitmap bitmap;
    png_uint_32 width = 0, height = 0;
    const bool read = info && ReadPng(png, info, bitmap.pixels, width, height);
    // Reached after failure too, because the long jump ends inside ReadPng and that returns
    // normally.
    png_destroy_read_struct(&png, &info, nullptr);
    // A failed read may have filled some pixels, so a fresh bitmap is returned.
    if (!read) return {};
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    // Rounds to nearest: 200 at alpha 128 is stored as 100.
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
    // This is an upper bound; the write below replaces it with the true size, to which the buffer
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, StraightPixels().data(), 0, nullptr)) return false;
    bytes.resize(size);
    return static_cast<bool>(Files::Write(path, bytes));
}

// Rounding loses a little: 100 at alpha 128 comes back as 199, not 200. The cap at 255 covers
// colour values above their alpha.
std::vector<Pixel> Bitmap::StraightPixels() const {
    std::vector<Pixel> straight = pixels;
    ConvertTranslucent(
        straight, [](uint32_t value, uint32_t alpha) { return std::min(255u, (value * 255 + alpha / 2) / alpha); });
    return straight;
}
