#pragma once

#include <array>
#include <cstdint>

#include "engine/draw/texture.h"

/// A texture as the software renderer keeps it: at exactly the scale of the screen, so that a sprite at its natural
/// size is a plain copy, with halved versions made when something is drawn much smaller.
class ScaledTexture {
public:
    static constexpr int MAX_HALVINGS = 3;

    bool IsPrepared(float artScale) const { return resident || scale == artScale; }
    /// `newVersion` must differ from any other texture's.
    void Prepare(const Texture& texture, float artScale, uint32_t newVersion);

    /// Tells these pixels from those of every other texture and scale.
    uint32_t Version() const { return version; }
    const Bitmap& Full() const { return resident ? *resident : levels[0]; }
    /// The level to read when one screen pixel covers `minification` pixels of the full one.
    const Bitmap& LevelFor(double minification);
    /// How many pixels it holds itself.
    size_t PixelCount() const;

    /// The compositor's count of frames when it last drew from this.
    int64_t lastDrawn = 0;

private:
    const Bitmap* resident = nullptr;
    float scale = 0;
    uint32_t version = 0;
    std::array<Bitmap, MAX_HALVINGS + 1> levels;
};
