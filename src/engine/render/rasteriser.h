#pragma once

#include <span>

#include "engine/draw/draw_list.h"

class ScaledTexture;

/// Paints the parts of `quad` that lie in `areas`, which must be inside `frame` and must not overlap. A pixel belongs
/// to the quad that covers its centre, so quads that share an edge leave no gap and paint nothing twice; and it comes
/// out the same however the frame is cut into areas. `texture` is none for plain colour.
void Rasterise(const FrameQuad& quad, ScaledTexture* texture, Bitmap& frame, std::span<const PixelRect> areas);
