/*
 * Turns text into placed glyphs, and glyphs into white pictures. HarfBuzz does the first in Shape
 * and FreeType the second in Rasterise, each with its own handle on the same font file. Shape
 * measures in fractions of the em, so its results hold for any size, while Rasterise works in
 * pixels. Both are const but change what the handles point to, so two threads must not use one
 * Font at once.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/text/dilate.h"

namespace {

/// Owns a handle of one of the two C libraries.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle handle) { Release(handle); })>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToSubpixels(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

Bitmap WhiteFromCoverage(const FT_Bitmap& coverage) {
    Bitmap pixels(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    // Rows lie `pitch` bytes apart, which may be more than the width. Each coverage byte fills all
    // four bytes of its pixel: 0x80 becomes 0x80808080.
    for (int y = 0; y < pixels.Height(); y++) {
        for (int x = 0; x < pixels.Width(); x++)
            pixels.Row(y)[x] = coverage.buffer[y * coverage.pitch + x] * 0x01010101u;
    }
    return pixels;
}

} // namespace

// Members are released from last to first. The face must go before its library, as
// FT_Done_FreeType would release it too.
struct Font::Handles {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<hb_font_t*, hb_font_destroy> shaper;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer;
};

Font::Font(const std::string& path) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face);
    // Both are handed over before the throw, so a library that did start is released even if the
    // face failed to open. A null handle is not released.
    handles->library.reset(library);
    handles->face.reset(face);
    if (failed) throw std::runtime_error("Could not open the font " + path + ".");

    // These two may go at the end of the constructor, as HarfBuzz counts references and the shaper
    // holds its own.
    const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    handles->shaper.reset(hb_font_create(tables.get()));
    handles->buffer.reset(hb_buffer_create());
}

Font::~Font() = default;

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = handles->buffer.get();
    // The one buffer serves every call. Clearing it also resets direction and script, so they are
    // set again below.
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    // Set outright, so that neither the player's locale nor the text's first letter changes how it is kerned.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Without ligatures every letter keeps a quad of its own.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(handles->shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz's default scale is the font's own units, so an advance of 500 in a font of 1000
    // units per em becomes 0.5.
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    // After shaping, `codepoint` holds a glyph index instead of a character, and `cluster` the
    // index of the character in the text.
    for (unsigned i = 0; i < count; i++) {
        const hb_glyph_position_t& position = positions[i];
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, position.x_advance / em,
                     Vec2(position.x_offset, position.y_offset) / em};
    }
    return glyphs;
}

Font::Picture Font::Rasterise(uint32_t glyph, float size, float outline, float shift) const {
    FT_Face face = handles->face.get();
    FT_Vector origin{ToSubpixels(shift), 0};
    FT_Set_Transform(face, nullptr, &origin);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
    // is one pixel.
    if (FT_Set_Char_Size(face, 0, ToSubpixels(size), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    Picture plain{WhiteFromCoverage(face->glyph->bitmap), face->glyph->bitmap_left, face->glyph->bitmap_top};
    if (outline <= 0 || plain.pixels.IsEmpty()) return plain;
    const int margin = DilationMargin(outline);
    // The picture's corner moves out by the margin. `top` counts upwards from the baseline, so it
    // grows: with a margin of 2, left 1 and top 10 become -1 and 12.
    return {Dilate(plain.pixels, outline), plain.left - margin, plain.top + margin};
}

const Font& Fonts::Get(FontWeight weight) {
    std::unique_ptr<Font>& font = fonts[size_t(weight)];
    // Opened at the first request and kept. If opening throws, the slot stays empty and the next
    // request tries again.
    if (!font) font = std::make_unique<Font>(PANTORO_FONT_FOLDER "/Mplus2-" + std::string(EnumName(weight)) + ".otf");
    return *font;
}
