/*
 * Lays sprites out on pages by packing rectangles measured in cells, not pixels. Each round tries
 * several widths, keeps the best page, and passes what did not fit to the next round, until
 * nothing waits.
 */
#include "pack/page_layout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace {

constexpr int CELL = PageLayout::CELL;
/// In cells. A page is larger than this only for a sprite that is.
constexpr int PAGE_SIDE = 2048 / CELL;

/// One try at a page, in cells.
struct Attempt {
    std::vector<stbrp_rect> rects;
    glm::ivec2 extent{0, 0};
    int areaLeftOver = 0;

    // Compared in order: less area left over wins first, and a smaller page only breaks a tie.
    auto Cost() const { return std::pair(areaLeftOver, extent.x * extent.y); }
};

// Rounds up and adds a cell of margin on either side: 100 pixels take 17 + 2 = 19 cells.
int CellsFor(int pixels) {
    return (pixels + CELL - 1) / CELL + 2;
}

Attempt TryPage(std::vector<stbrp_rect> rects, int width, int height) {
    stbrp_context context;
    // With as many nodes as the page is wide, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Attempt attempt{std::move(rects)};
    for (const stbrp_rect& rect : attempt.rects) {
        if (rect.was_packed) attempt.extent = glm::max(attempt.extent, {rect.x + rect.w, rect.y + rect.h});
        if (!rect.was_packed) attempt.areaLeftOver += rect.w * rect.h;
    }
    return attempt;
}

/// Tries a range of widths, as empty corners cost as much memory as sprites do.
Attempt BestPage(const std::vector<stbrp_rect>& rects) {
    constexpr int WIDTH_STEP = 8;
    // The page is at least as wide as the widest sprite and as high as the highest, so each round
    // places something and Of comes to an end.
    const int narrowest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
    const int height = std::max(PAGE_SIDE, std::ranges::max(rects, {}, &stbrp_rect::h).h);
    Attempt best = TryPage(rects, std::max(PAGE_SIDE, narrowest), height);
    for (int width = narrowest; width < PAGE_SIDE; width += WIDTH_STEP) {
        if (Attempt attempt = TryPage(rects, width, height); attempt.Cost() < best.Cost()) best = std::move(attempt);
    }
    return best;
}

} // namespace

std::vector<PageLayout> PageLayout::Of(std::vector<SvgSprite> sprites) {
    std::vector<stbrp_rect> waiting;
    for (const SvgSprite& sprite : sprites) {
        waiting.push_back({static_cast<int>(waiting.size()), CellsFor(sprite.size.x), CellsFor(sprite.size.y)});
    }

    std::vector<PageLayout> pages;
    while (!waiting.empty()) {
        const Attempt attempt = BestPage(waiting);
        PageLayout& page = pages.emplace_back(attempt.extent * CELL);
        waiting.clear();
        for (const stbrp_rect& rect : attempt.rects) {
            if (rect.was_packed) {
                // The id is the sprite's place in the original list and stays with it from round
                // to round. Adding 1 steps over the margin cell.
                page.items.push_back({std::move(sprites[rect.id]), glm::ivec2(rect.x + 1, rect.y + 1) * CELL});
            } else {
                waiting.push_back(rect);
            }
        }
    }
    return pages;
}
