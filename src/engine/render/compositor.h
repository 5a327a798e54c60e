#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/scaled_texture.h"
#include "engine/render/texture_copies.h"

/// Turns draw lists into pixels on the processor. It keeps its frame from one list to the next and paints only
/// where the two differ.
class Compositor {
public:
    /// Gives the areas of the frame that it painted. Textures are kept at `artScale`, so changing it is slow.
    const std::vector<PixelRect>& Draw(const DrawList& list, float artScale);
    const Bitmap& Frame() const { return frame; }

private:
    /// What was found out about a quad while looking for changes, for painting it afterwards.
    struct Placement {
        PixelRect bounds;
        ScaledTexture* texture;
    };

    const std::vector<PixelRect>& FindDamage(const DrawList& list, float artScale);
    ScaledTexture* Prepared(const Texture* texture, float artScale);
    void MakeRoom();

    Bitmap frame;
    int64_t frameCount = 0;
    DamageTracker damageTracker;
    TextureCopies<ScaledTexture> textures;
    uint32_t lastTextureVersion = 0;
    std::vector<Placement> placements;
    std::vector<PixelRect> touched;
};
