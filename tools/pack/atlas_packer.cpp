/*
 * Turns folders of SVG art into atlas pages. The sources are read and laid out at once, and each
 * atlas record, with its page files already named, goes into the bundle set. Only the rendering
 * waits: each page gets one queued job for each window height, which puts a PNG from the cache or
 * a fresh one into the output. Positions in the records are in art pixels, and the scale of a
 * rendition turns them into its own.
 */
#include "pack/atlas_packer.h"

#include <fmt/format.h>

#include "engine/assets/asset_error.h"
#include "pack/bundle_set.h"
#include "pack/page_layout.h"

namespace {

/// Change it with the way that pages are rendered, to leave the cached ones behind.
constexpr const char* RECIPE_VERSION = "page 1";

/// Art is drawn for this height of window, and rendered for each of the others.
constexpr int ART_HEIGHT = 1080;

std::vector<int> WindowHeights(const PackOptions& options) {
    return options.sharp ? std::vector{720, 1080, 2160} : std::vector{720, 1080};
}

// Rounds to the nearest pixel, as half the divisor is added first, and gives at least 1: for a
// window height of 720, 100 becomes (72000 + 540) / 1080 = 67.
glm::ivec2 Scaled(glm::ivec2 pixels, int windowHeight) {
    return glm::max((pixels * windowHeight + ART_HEIGHT / 2) / ART_HEIGHT, 1);
}

/// The margin repeats the picture's edge pixels, so that filtering never draws a seam.
void PasteWithMargin(Bitmap& page, const Bitmap& picture, glm::ivec2 corner, int margin) {
    // Rows above and below the picture copy its first or last row, and the ends of each row take
    // its outer pixels, so the corners are filled too. Nothing is clipped here: the page must have
    // the margin free on all four sides.
    const int width = picture.Width();
    for (int y = -margin; y < picture.Height() + margin; ++y) {
        const Pixel* from = picture.Row(std::clamp(y, 0, picture.Height() - 1));
        Pixel* to = page.Row(corner.y + y) + corner.x;
        std::fill_n(to - margin, margin, from[0]);
        std::copy_n(from, width, to);
        std::fill_n(to + width, margin, from[width - 1]);
    }
}

std::string RenderPng(const PageLayout& layout, int windowHeight, const Path& scratch) {
    const glm::ivec2 pageSize = Scaled(layout.size, windowHeight);
    Bitmap page(pageSize.x, pageSize.y);
    for (const auto& [sprite, corner] : layout.items) {
        const glm::ivec2 size = Scaled(sprite.size, windowHeight);
        const Bitmap picture = ReadingAt(sprite.name + ".svg", [&] { return sprite.Render(size.x, size.y); });
        // Six art pixels make a margin of 4, 6 or 12 at the three heights, with nothing lost in
        // the division.
        PasteWithMargin(page, picture, Scaled(corner, windowHeight), PageLayout::CELL * windowHeight / ART_HEIGHT);
    }
    if (!page.SavePng(scratch / "page.png")) throw AssetError("Cannot write to " + scratch.string());
    return ReadFile(scratch / "page.png");
}

// Holds what the picture depends on, down to the whole text of each SVG, so a changed or moved
// sprite gives another recipe. Whatever else comes to affect the pixels must go in here or change
// the version.
std::string RecipeOf(const PageLayout& layout, int windowHeight) {
    std::string recipe = fmt::format("{} {} {} {}\n", RECIPE_VERSION, windowHeight, layout.size.x, layout.size.y);
    for (const auto& [sprite, corner] : layout.items)
        recipe += fmt::format("{} {} {}\n", corner.x, corner.y, sprite.text);
    return recipe;
}

KeyedRecord DescribeSprites(const PageLayout& layout) {
    KeyedRecord sprites;
    for (const auto& [sprite, corner] : layout.items) {
        KeyedRecord record{{"at", JsonList{corner.x, corner.y}},
                           {"size", JsonList{sprite.size.x, sprite.size.y}},
                           {"pivot", JsonList{sprite.pivot.x, sprite.pivot.y}}};
        const auto [left, top, right, bottom] = sprite.border;
        if (left + top + right + bottom > 0) record.Set("border", JsonList{left, top, right, bottom});
        sprites.Set(sprite.name, std::move(record));
    }
    return sprites;
}

KeyedRecord PackPage(Workshop& workshop, const Path& folder, size_t number, std::shared_ptr<const PageLayout> layout) {
    JsonList renditions;
    for (const int height : WindowHeights(workshop.Options())) {
        const std::string file = fmt::format("pages/{}-{}-{}p.png", folder.filename().string(), number, height);
        renditions.push_back(KeyedRecord{{"scale", static_cast<float>(height) / ART_HEIGHT}, {"file", file}});
        // The job runs after this function has returned, so it shares ownership of the layout and
        // has its own copies of the height and the name.
        workshop.Queue(folder, [&workshop, layout, height, file] {
            const auto render = [&](const Path& scratch) { return RenderPng(*layout, height, scratch); };
            workshop.Put(file, workshop.Cached(RecipeOf(*layout, height), render));
        });
    }
    return {{"size", JsonList{layout->size.x, layout->size.y}},
            {"renditions", std::move(renditions)},
            {"sprites", DescribeSprites(*layout)}};
}

std::map<Path, std::vector<SvgSprite>> ReadSpritesByFolder(Workshop& workshop) {
    std::map<Path, std::vector<SvgSprite>> folders;
    for (const Path& file : workshop.FilesBelow("art")) {
        workshop.Try(file, [&] {
            // A path such as art/forest/Trees/Oak.svg has four parts, of which the middle two name
            // the bundle and the atlas.
            if (std::ranges::distance(file) != 4 || file.extension() != ".svg") {
                throw AssetError("expected art/<bundle>/<atlas>/<Sprite>.svg");
            }
            folders[file.parent_path()].push_back(SvgSprite::Read(file.stem(), workshop.ReadSource(file)));
        });
    }
    return folders;
}

} // namespace

void PackAtlases(Workshop& workshop, BundleSet& bundles) {
    for (auto& [folder, sprites] : ReadSpritesByFolder(workshop)) {
        workshop.Try(folder, [&] {
            JsonList pages;
            for (PageLayout& layout : PageLayout::Of(std::move(sprites))) {
                // The count of pages so far is the new page's number, so they are numbered from 0.
                pages.push_back(
                    PackPage(workshop, folder, pages.size(), std::make_shared<PageLayout>(std::move(layout))));
            }
            bundles.Add(folder.parent_path().filename(), AssetKind::Atlas, folder.filename(),
                        KeyedRecord{{"pages", std::move(pages)}}, folder);
        });
    }
}
