/*
 * Rasterises glyphs on first request and packs them in rows on shared pages. Find answers from a
 * map or falls back to Add, which gets a row from ShelfFor, pastes the picture and works out its
 * quad. Glyphs hold plain pointers to pages, so a clearing raises the generation to mark them
 * stale.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/draw/screen.h"
#include "engine/draw/stage.h"
#include "engine/text/font.h"

namespace {

constexpr int SMALL_PAGE_SIDE = 1024;
constexpr int SHELF_STEP = 8;
/// A glyph's quad takes in one clear pixel on every side, for its edge to fade into when it is turned or stretched,
/// and filtering may reach one further.
constexpr int QUAD_MARGIN = 1;
constexpr int CELL_MARGIN = 2;

} // namespace

GlyphAtlas::GlyphAtlas() {
    Engine::Local<Stage>().OnComposing.Add(this, &GlyphAtlas::StartAfreshIfFull);
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    const auto found = glyphs.find(key);
    // An empty result is stored too, so a glyph with no ink is not rasterised at every request.
    return found != glyphs.end() ? found->second : glyphs[key] = Add(key);
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
    const Font& font = Engine::Local<Fonts>().Get(key.weight);
    const Font::Picture picture = font.Rasterise(key.glyph, key.size, key.outline, key.shift);
    const int width = picture.pixels.Width(), height = picture.pixels.Height();
    if (picture.pixels.IsEmpty() || std::max(width, height) + 2 * CELL_MARGIN > SMALL_PAGE_SIDE) return {};

    Shelf& shelf = ShelfFor(width + CELL_MARGIN, height + CELL_MARGIN);
    const int left = shelf.usedWidth, top = shelf.top;
    shelf.page->Paste(picture.pixels, left, top);
    shelf.usedWidth += width + CELL_MARGIN;

    const Vec2 pageSize = shelf.page->Size();
    // The box has y up but the page has y down, so the first uv corner takes the picture's bottom
    // edge.
    return {
        .page = shelf.page,
        .box = {Vec2(picture.left, picture.top - height) - Vec2(QUAD_MARGIN),
                Vec2(picture.left + width, picture.top) + Vec2(QUAD_MARGIN)},
        .uv = {Vec2(left - QUAD_MARGIN, top + height + QUAD_MARGIN) / pageSize,
               Vec2(left + width + QUAD_MARGIN, top - QUAD_MARGIN) / pageSize},
    };
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // For a height of 32, a shelf of 32 to 47 will do.
        const bool suits = height <= shelf.height && shelf.height < height + SHELF_STEP + height / 4;
        if (suits && shelf.usedWidth + width <= shelf.page->Size().x) return shelf;
    }
    // Rounds 33 up to 40. The cap lets the tallest cell, 1022, fit under the top margin of a small
    // page.
    height = std::min((height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP, SMALL_PAGE_SIDE - CELL_MARGIN);
    if (pages.empty() || usedHeight + height > pages.back()->Size().y) {
        const int side = Screen::ArtScale() > 0.9f ? 2 * SMALL_PAGE_SIDE : SMALL_PAGE_SIDE;
        pages.push_back(std::make_shared<Texture>("glyphs", Bitmap(side, side)));
        usedHeight = CELL_MARGIN;
    }
    return shelves.emplace_back(pages.back().get(), std::exchange(usedHeight, usedHeight + height), height,
                                CELL_MARGIN);
}

void GlyphAtlas::StartAfreshIfFull() {
    // The first frame after a clearing shows the need: if it filled 3 pages, the next clearing
    // waits for a fourth and does not come every frame.
    if (std::exchange(justStarted, false)) allowedPages = std::max<size_t>(1, pages.size());
    if (pages.size() <= allowedPages) return;
    glyphs.clear();
    shelves.clear();
    pages.clear();
    generation++;
    justStarted = true;
}
