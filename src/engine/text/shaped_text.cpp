/*
 * Shapes a text once, then breaks it into lines for whatever width is asked. The constructor
 * parses the text, shapes each run of equal weight as a whole, and gives every item its break
 * rating and colour. BreakIntoLines calls NextLine until the items run out, each line starting
 * where the last ended.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/rich_text.h"

namespace {

using Item = ShapedText::Item;

/// The room on both sides of an inline sprite together.
constexpr float SPRITE_SPACING = 0.12f;

FontWeight Bolder(FontWeight weight) {
    return weight == FontWeight::Medium ? FontWeight::ExtraBold : FontWeight::Black;
}

bool IsGlyph(const RichCharacter& character) {
    return character.code != U'\n' && character.spriteName.empty();
}

Item SpriteItem(const std::string& name) {
    SpritePtr sprite = Engine::Local<InlineSprites>().Find(name);
    if (!sprite) {
        Log::Warning("There is no inline sprite named {0}.", name);
        return {.kind = Item::Kind::Space};
    }
    // A picture of 64 by 32 is 2.3 wide, and advances 2.42 with its spacing.
    const float width = ShapedText::SPRITE_HEIGHT * sprite->Size().x / sprite->Size().y;
    return {.kind = Item::Kind::Sprite, .advance = width + SPRITE_SPACING, .sprite = std::move(sprite)};
}

} // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) {
    const std::vector<RichCharacter> characters = style.richText ? ParseRichText(text) : ParsePlainText(text);
    auto add = [&](Item item, size_t index) {
        item.breakBefore = LineBreakBefore(characters, index);
        item.colour = characters[index].colour;
        items.push_back(std::move(item));
    };

    for (size_t first = 0; first < characters.size();) {
        const RichCharacter& leader = characters[first];
        if (!IsGlyph(leader)) {
            add(leader.code == U'\n' ? Item{.kind = Item::Kind::NewLine} : SpriteItem(leader.spriteName), first++);
            continue;
        }
        std::u32string run;
        // The leader itself passes the test, so a run is never empty and first moves on. A change
        // of colour does not end a run.
        for (size_t i = first; i < characters.size() && IsGlyph(characters[i]) && characters[i].bold == leader.bold;) {
            run += characters[i++].code;
        }
        const FontWeight weight = leader.bold ? Bolder(style.weight) : style.weight;
        for (const Font::ShapedGlyph& shaped : Engine::Local<Fonts>().Get(weight).Shape(run)) {
            // A shaped glyph may cover several characters; the first of them decides its kind,
            // colour and break.
            const auto kind = IsBreakingSpace(run[shaped.character]) ? Item::Kind::Space : Item::Kind::Glyph;
            add({.kind = kind,
                 .advance = shaped.advance,
                 .weight = weight,
                 .glyph = shaped.glyph,
                 .offset = shaped.offset},
                first + shaped.character);
        }
        first += run.size();
    }
}

ShapedText::Lines ShapedText::BreakIntoLines(float maxWidth) const {
    Lines result;
    for (size_t first = 0; first < items.size(); first = result.lines.back().end) {
        result.lines.push_back(NextLine(first, maxWidth, result.worstBreak));
        result.widest = std::max(result.widest, result.lines.back().width);
    }
    return result;
}

ShapedText::Line ShapedText::NextLine(size_t first, float maxWidth, LineBreak& worstBreak) const {
    Line best{};
    LineBreak bestBreak = LineBreak::Never;
    float pen = 0, width = 0;
    for (size_t i = first; i < items.size(); i++) {
        const Item& item = items[i];
        if (item.kind == Item::Kind::NewLine) return {first, i + 1, width};
        // Equal ratings replace earlier ones, so the last of the best places wins. As Never passes
        // too, a word that is too long still gets split.
        if (item.breakBefore >= bestBreak && width > 0) {
            best = {first, i, width};
            bestBreak = item.breakBefore;
        }
        pen += item.advance;
        // Spaces move the pen but not the width, so they may hang over the edge.
        if (item.kind == Item::Kind::Space) continue;
        // Asking for a width above 0 lets an item wider than the line stand alone, which keeps the
        // loop in BreakIntoLines moving.
        if (pen > maxWidth && width > 0) {
            worstBreak = std::min(worstBreak, bestBreak);
            // With advances of 1 and a limit of 5, "aaa bbb" overflows at its last b and goes back
            // to the place after the space: end 4, width 3.
            return best;
        }
        width = pen;
    }
    return {first, items.size(), width};
}
