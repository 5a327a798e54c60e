#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

class Image;
class LayoutElement;

/// Gives an image in a row more or less room, as the sprite it shows is wide, tall or about square.
class UILayoutElementSizeUpdater : public Component {
public:
    struct Widths {
        /// The ratio of the longer side to the shorter one from which a sprite no longer counts as square.
        float aspectRatioTriggerDifference;
        float defaultPreferredSize;
        float portraitAspectPreferredWidth;
        float landscapeAspectPreferredWidth;
    };

    UILayoutElementSizeUpdater(Ref<Image> controllingImage, Ref<LayoutElement> layoutController, Widths widths)
        : controllingImage(std::move(controllingImage)),
          layoutController(std::move(layoutController)),
          widths(widths) {}

    void LateStep() override;

private:
    float WidthFor(const Sprite* sprite) const;

    Ref<Image> controllingImage;
    Ref<LayoutElement> layoutController;
    Widths widths;
    std::optional<SpritePtr> lastFrameSprite;
};
