#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/draw/texture.h"
#include "engine/text/text_style.h"

/// The pictures of glyphs at the very sizes they are shown, drawn as they are first needed; one to an engine, in
/// `Engine::Local<GlyphAtlas>()`. When it has grown too large it starts afresh before the next frame.
class GlyphAtlas : public Tracked {
public:
    /// Lengths are in pixels.
    struct Key {
        FontWeight weight;
        uint32_t glyph;
        float size;
        float outline;
        float shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// None for a glyph with no ink.
        const Texture* page = nullptr;
        /// About the pen, in pixels with y up.
        Rect box;
        Rect uv;
    };

    /// Larger text has to be stretched from this size.
    static constexpr float MAX_SIZE = 400;

    GlyphAtlas();

    const Glyph& Find(const Key& key);
    /// Changes when the atlas starts afresh, after which no earlier glyph may be drawn.
    int Generation() const { return generation; }

private:
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int usedWidth;
    };

    Glyph Add(const Key& key);
    Shelf& ShelfFor(int width, int height);
    void StartAfreshIfFull();

    std::map<Key, Glyph> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
    int generation = 0;
    /// How many pages there may be: one, or what the first frame after a fresh start showed itself to need.
    size_t allowedPages = 1;
    bool justStarted = false;
};
