#pragma once

#include "engine/scene/component.h"
#include "kitchen/kitchen_parts.h"

class KeyedRecord;
class KitchenSetupData;
class SpriteRenderer;

/// The room that a level plays in. It puts up a world's pictures and moves the stations and the chef to where that
/// world's arrangement (see docs/kitchen.md) wants them; stations that it has no place for are switched off.
class KitchenStage : public Component {
public:
    struct Layers {
        Ref<SpriteRenderer> outsideImage;
        Ref<SpriteRenderer> kitchenBackImage;
        Ref<SpriteRenderer> doorSprite;
        Ref<SpriteRenderer> kitchenFrontImage;
        Ref<SceneObject> props;
    };

    explicit KitchenStage(Layers layers) : layers(std::move(layers)) {}

    void Dress(const KitchenSetupData& setup, const KitchenParts& parts);

private:
    void ShowRoom(const KitchenSetupData& setup, const KeyedRecord& arrangement);
    void ShowProps(const KeyedRecord& arrangement);

    Layers layers;
};
