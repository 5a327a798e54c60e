#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"
#include "engine/text/text_style.h"

/// One weight of the game's typeface. Lengths are in ems unless they are said to be pixels.
class Font {
public:
    /// The height of the capitals, by which lines are centred.
    static constexpr float CAP_HEIGHT = 0.73f;

    struct ShapedGlyph {
        uint32_t glyph;
        /// The index of the first character that it stands for.
        size_t character;
        float advance;
        Vec2 offset;
    };

    /// A white picture of a glyph, and where its top left lies from the pen, in pixels with y up.
    struct Picture {
        Bitmap pixels;
        int left = 0;
        int top = 0;
    };

    /// Throws when the file is not a font.
    explicit Font(const std::string& path);
    ~Font();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// The glyph grown by `outline` on every side and moved right by `shift`; all three are in pixels.
    Picture Rasterise(uint32_t glyph, float size, float outline, float shift) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};

/// The typeface's weights, each opened on first use; one to an engine, in `Engine::Local<Fonts>()`.
class Fonts {
public:
    const Font& Get(FontWeight weight);

private:
    std::array<std::unique_ptr<Font>, size_t(FontWeight::Black) + 1> fonts;
};
