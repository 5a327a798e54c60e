/*
 * Reads what the packer must know of an SVG from its root tag by plain text search, and leaves the
 * drawing to librsvg and cairo. Read checks the size, pivot and borders and keeps the whole text;
 * Render parses that text anew for each size, so faults within the drawing only show there.
 */
#include "pack/svg_sprite.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace {

constexpr int LARGEST_SIDE = 4080;

/// The numbers in an attribute of a tag: exactly `count` of them, or none if the attribute is absent.
std::vector<float> NumbersOf(const std::string& tag, const std::string& attribute, size_t count) {
    // The space in front keeps a search for width from finding stroke-width.
    const size_t found = tag.find(" " + attribute + "=\"");
    if (found == tag.npos) return {};
    const size_t start = tag.find('"', found) + 1;
    const std::string value = ReplaceAll(tag.substr(start, tag.find('"', start) - start), "px", "");
    const std::vector<std::string> words = Split(value, " ,", EmptyParts::Drop);
    std::vector<float> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseNumber<float>(word)) numbers.push_back(*number);
    }
    // A word that is no number is missing from the second count, so "10 x" fails where two are
    // wanted.
    if (words.size() != count || numbers.size() != count)
        throw AssetError(Format("{0} must be {1} numbers", attribute, count));
    return numbers;
}

/// With plain spaces and double quotes only.
std::string RootTag(const std::string& text) {
    const size_t start = text.find("<svg");
    if (start == text.npos) throw AssetError("there is no <svg> element");
    std::string tag = text.substr(start, text.find('>', start) - start);
    // NumbersOf looks for a space before the name and a double quote after the equals sign, so
    // other ways of writing the tag are brought to that form.
    std::ranges::replace_if(tag, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    std::ranges::replace(tag, '\'', '"');
    return tag;
}

// Takes over the error and frees it, once its message has been copied.
[[noreturn]] void Throw(GError* error) {
    const std::string message(Trim(error->message));
    g_error_free(error);
    throw AssetError(message);
}

} // namespace

SvgSprite SvgSprite::Read(std::string name, std::string text) {
    for (const std::string element : {"<text", "<filter"}) {
        if (text.find(element) != text.npos) throw AssetError("a sprite may not use " + element + ">");
    }
    const std::string tag = RootTag(text);
    const auto width = NumbersOf(tag, "width", 1);
    const auto height = NumbersOf(tag, "height", 1);
    auto view = NumbersOf(tag, "viewBox", 4);
    // Width and height count only as a pair; with one of them missing, the size comes from the
    // viewBox.
    const bool sized = !width.empty() && !height.empty();
    if (view.empty() && !sized) throw AssetError("it needs a viewBox, or a width and a height");
    if (view.empty()) view = {0, 0, width[0], height[0]};

    SvgSprite sprite{std::move(name), std::move(text)};
    sprite.size = {RoundTo(sized ? width[0] : view[2]), RoundTo(sized ? height[0] : view[3])};
    if (std::min(sprite.size.x, sprite.size.y) < 1 || std::max(sprite.size.x, sprite.size.y) > LARGEST_SIDE) {
        throw AssetError(Format("its sides must be from 1 to {0} pixels", LARGEST_SIDE));
    }
    if (const auto pivot = NumbersOf(tag, "data-pivot", 2); !pivot.empty()) {
        // The pivot is given in viewBox units and stored as a fraction, with y counted from the
        // bottom: 25 10 in a view of 0 0 100 50 becomes 0.25 and 0.8.
        sprite.pivot = {(pivot[0] - view[0]) / view[2], 1 - (pivot[1] - view[1]) / view[3]};
    }
    if (const auto border = NumbersOf(tag, "data-border", 4); !border.empty()) {
        sprite.border = {border[0], border[1], border[2], border[3]};
        // The order is left, top, right, bottom. Borders of 30 and 30 do not fit a width of 50.
        if (border[0] + border[2] > sprite.size.x || border[1] + border[3] > sprite.size.y) {
            throw AssetError("its borders overlap");
        }
    }
    return sprite;
}

Bitmap SvgSprite::Render(int width, int height) const {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!svg) Throw(error);

    Bitmap picture(width, height);
    // Cairo draws straight into the bitmap's memory, so the bitmap must outlive the surface, and
    // its rows must follow each other without gaps.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.Row(0)), CAIRO_FORMAT_ARGB32,
                                            width, height, width * static_cast<int>(sizeof(Pixel))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    // Each axis has its own scale, so the drawing fills the bitmap even where rounding changed its
    // proportions: 100 by 50 drawn at 67 by 33 is scaled by 0.67 and 0.66.
    cairo_scale(canvas.get(), width / viewport.width, height / viewport.height);
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) Throw(error);
    // Completes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return picture;
}
