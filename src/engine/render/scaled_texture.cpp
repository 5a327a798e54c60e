/*
 * Keeps a texture's pixels at the screen's scale and makes halved levels on demand. Prepare must
 * come first: it either borrows the texture's resident pixels or fills level 0, and LevelFor then
 * builds each smaller level from the one before it, to be kept until the next Prepare.
 */
#include "engine/render/scaled_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/resample.h"

namespace {

/// Beyond this, bilinear samples skip enough pixels for outlines to shimmer.
constexpr double MAX_MINIFICATION = 2.05;
/// The least that bilinear sampling can read.
constexpr int MIN_SIDE = 2;

Bitmap Scaled(const Bitmap& source, float factor) {
    auto side = [&](int length) { return std::max(MIN_SIDE, static_cast<int>(std::lround(length * factor))); };
    return Resample(source, side(source.Width()), side(source.Height()));
}

} // namespace

void ScaledTexture::Prepare(const Texture& texture, float artScale, uint32_t newVersion) {
    version = newVersion;
    scale = artScale;
    levels = {};
    if (texture.IsResident()) {
        resident = &texture.ResidentPixels();
        return;
    }
    levels[0] = texture.Load(texture.RenditionFor(artScale));
    float wantedWidth = texture.Size().x * artScale;
    // Less than one pixel of excess is let through: for a wanted width of 100.4, 101 pixels stay
    // as they are and 102 are resampled.
    bool tooLarge = levels[0].Width() >= wantedWidth + 1;
    if (tooLarge || std::min(levels[0].Width(), levels[0].Height()) < MIN_SIDE) {
        levels[0] = Scaled(levels[0], std::min(1.0f, wantedWidth / levels[0].Width()));
    }
}

const Bitmap& ScaledTexture::LevelFor(double minification) {
    if (resident) return *resident;
    int level = 0;
    // A minification of 5 becomes 2.5 and then 1.25, so level 2 is read.
    for (; minification > MAX_MINIFICATION && level < MAX_HALVINGS; minification /= 2) {
        level++;
        if (levels[level].IsEmpty()) levels[level] = Scaled(levels[level - 1], 0.5f);
    }
    return levels[level];
}

size_t ScaledTexture::PixelCount() const {
    size_t count = 0;
    for (const Bitmap& level : levels) count += static_cast<size_t>(level.Width()) * level.Height();
    return count;
}
