/*
 * Looks at an image's sprite late in each frame and sets the preferred width only when the sprite
 * has changed.
 */
#include "framework/widgets/ui_layout_element_size_updater.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"

void UILayoutElementSizeUpdater::LateStep() {
    const SpritePtr& sprite = controllingImage->GetSprite();
    // An unset optional differs from a stored null, so the first pass sets a width even for an
    // image without a sprite.
    if (lastFrameSprite && *lastFrameSprite == sprite) return;
    lastFrameSprite = sprite;
    layoutController->SetPreferredWidth(WidthFor(sprite.get()));
}

float UILayoutElementSizeUpdater::WidthFor(const Sprite* sprite) const {
    if (!sprite) return widths.defaultPreferredSize;
    const Vec2 size = sprite->Size();
    // With a trigger of 1.5, a sprite of 120 by 100 has a ratio of 1.2 and keeps the default
    // width.
    if (std::max(size.x, size.y) / std::min(size.x, size.y) < widths.aspectRatioTriggerDifference) {
        return widths.defaultPreferredSize;
    }
    return size.x < size.y ? widths.portraitAspectPreferredWidth : widths.landscapeAspectPreferredWidth;
}
