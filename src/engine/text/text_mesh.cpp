/*
 * Turns a laid-out text into quads with one walk over its characters per layer, so that shadow,
 * outline, letters and sprites follow each other in the mesh. Glyphs are placed and snapped in
 * screen pixels, then divided by the scale to return to the text's own units. The shaped text's
 * items and the layout's characters are read with the same index, so both must come from the same
 * text.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace {

/// Below this size in pixels, glyphs start on half pixels too, or their spacing would look uneven.
constexpr float SMALL_SIZE = 30;

/// The nearest multiple of the step, halves away from 0: this is placement on pixels, not game arithmetic.
float SnapTo(float step, float value) {
    return std::round(value / step) * step;
}

class Builder {
public:
    // The scale is capped so that no glyph is asked for above `GlyphAtlas::MAX_SIZE`; a bigger
    // text is stretched from glyphs of that size. Rounding to quarter pixels lets nearly equal
    // sizes share glyphs.
    Builder(const TextMeshSource& source, Mesh& mesh)
        : source(source),
          mesh(mesh),
          fontSize(source.layout.FontSize()),
          scale(std::min(source.scale, GlyphAtlas::MAX_SIZE / fontSize)),
          pixelSize(std::max(1.0f, SnapTo(0.25f, fontSize * scale))),
          styleToPixels(scale * fontSize / source.style.size) {}

    void AddGlyphs(float outline, float drop, std::optional<Colour> colour) {
        ForEach(ShapedText::Item::Kind::Glyph, [&](const ShapedText::Item& item, const TextLayout::Character& place) {
            const Vec2 exact = (Vec2(place.quad.min.x, place.baseline) + item.offset * fontSize) * scale;
            // The whole part of x goes to the pen and the rest to the glyph's key. At 24 pixels,
            // 10.3 snaps to 10.5: pen 10, shift 0.5. From 30 pixels up it snaps to 10 and the
            // shift is 0.
            const float x = SnapTo(pixelSize < SMALL_SIZE ? 0.5f : 1, exact.x);
            const Vec2 pen(std::floor(x), std::round(exact.y) - std::round(drop * styleToPixels));
            const GlyphAtlas::Glyph& glyph =
                atlas.Find({item.weight, item.glyph, pixelSize, SnapTo(0.125f, outline * styleToPixels), x - pen.x});
            if (!glyph.page) return;
            mesh.AddTextured(glyph.page, {(pen + glyph.box.min) / scale, (pen + glyph.box.max) / scale}, glyph.uv,
                             colour.value_or(item.colour.value_or(source.colour)));
        });
    }

    void AddSprites() {
        ForEach(ShapedText::Item::Kind::Sprite, [&](const ShapedText::Item& item, const TextLayout::Character& place) {
            const Vec2 centre(place.quad.Centre().x, place.baseline + Font::CAP_HEIGHT * fontSize / 2);
            const Vec2 size = item.sprite->Size() * (ShapedText::SPRITE_HEIGHT * fontSize / item.sprite->Size().y);
            mesh.AddSprite(*item.sprite, Rect::FromCentre(centre, size));
        });
    }

private:
    /// Poses whatever `add` adds for each character of one kind.
    template <class Add>
    void ForEach(ShapedText::Item::Kind kind, Add add) {
        const auto characters = source.layout.Characters();
        for (size_t i = 0; i < characters.size(); i++) {
            const ShapedText::Item& item = source.text.Items()[i];
            if (item.kind != kind) continue;
            const size_t before = mesh.quads.size();
            add(item, characters[i]);
            // When nothing was added, the last quad belongs to an earlier character, which would
            // be posed twice.
            if (i >= source.poses.size() || mesh.quads.size() == before) continue;
            for (Vertex& corner : mesh.quads.back().corners) corner.position = source.poses[i].Apply(corner.position);
        }
    }

    const TextMeshSource& source;
    Mesh& mesh;
    GlyphAtlas& atlas = Engine::Local<GlyphAtlas>();
    // These four stay in this order, since the later ones are initialised from those above.
    float fontSize;
    float scale;
    float pixelSize;
    float styleToPixels;
};

} // namespace

void BuildTextMesh(const TextMeshSource& source, Mesh& mesh) {
    mesh.Clear();
    // A default layout has a font size of 0, by which the builder would divide.
    if (source.layout.Characters().empty()) return;
    const TextStyle& style = source.style;
    Builder builder(source, mesh);
    if (style.shadowDrop > 0) builder.AddGlyphs(style.outlineWidth, style.shadowDrop, style.outlineColour);
    if (style.outlineWidth > 0) builder.AddGlyphs(style.outlineWidth, 0, style.outlineColour);
    builder.AddGlyphs(0, 0, std::nullopt);
    builder.AddSprites();
}
