/*
 * Holds a page either as renditions that are loaded on request or as pixels in memory. An empty
 * rendition list is what marks a page as resident, so the constructor for art refuses one.
 */
#include "engine/draw/texture.h"

#include <algorithm>

#include "engine/core/log.h"

namespace {

/// A rendition this little too small is as good as sharp, and far smaller than the next.
constexpr float TOLERATED_STRETCH = 1.01f;

} // namespace

Texture::Texture(std::string name, Vec2 size, std::vector<Rendition> allRenditions)
    : name(std::move(name)), size(size), renditions(std::move(allRenditions)) {
    if (renditions.empty()) throw std::invalid_argument("A texture needs at least one rendition.");
    // RenditionFor takes the first that is large enough, and falls back on the last, so the order
    // must be ascending.
    std::ranges::sort(renditions, {}, &Rendition::scale);
}

Texture::Texture(std::string name, Bitmap picture)
    : name(std::move(name)), size(picture.Width(), picture.Height()), pixels(std::move(picture)) {
    if (size.x < 2 || size.y < 2) throw std::invalid_argument("A texture needs at least 2x2 pixels.");
}

const Texture::Rendition& Texture::RenditionFor(float scale) const {
    for (const Rendition& rendition : renditions) {
        // With scales 1 and 2, a wanted 1.005 takes 1, a wanted 1.5 takes 2, and 3 falls through
        // to the largest.
        if (rendition.scale * TOLERATED_STRETCH >= scale) return rendition;
    }
    return renditions.back();
}

Bitmap Texture::Load(const Rendition& rendition) const {
    Bitmap loaded = rendition.load();
    if (!loaded.IsEmpty()) return loaded;
    Log::Error("Could not read the pixels of texture {0}.", name);
    return Bitmap(2, 2);
}

void Texture::Paste(const Bitmap& picture, int left, int top) {
    const PixelRect area{left, top, left + picture.Width(), top + picture.Height()};
    // Checked before anything is copied, so a picture that does not fit leaves the page and its
    // list of areas unchanged.
    if (Intersection(area, {0, 0, pixels.Width(), pixels.Height()}) != area) {
        throw std::out_of_range("The picture does not fit on texture " + name + ".");
    }
    for (int y = 0; y < picture.Height(); y++) std::copy_n(picture.Row(y), picture.Width(), pixels.Row(top + y) + left);
    pastedAreas.push_back(area);
}
