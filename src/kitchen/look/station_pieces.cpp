/*
 * Builds the small displays that hang over stations and seats. Sheet makes the canvas, and Picture
 * and Label are both a Box with a component added, so position and size mean the same for them.
 * Pin and Cover replace that placement afterwards by tying the object to its parent's rectangle.
 */
#include "kitchen/look/station_pieces.h"

#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"
#include "kitchen/look/kitchen_order.h"

Ref<SceneObject> StationPieces::Sheet(Ref<SceneObject> parent, std::string name) {
    const auto sheet = parent->AddChild(std::move(name));
    // Drawn over what stands in the kitchen: StandingAt gives 1000 - 100 * y, so a foot at y = -5
    // yields 1500, still below 3000.
    sheet->AddComponent<Canvas>(CanvasMode::World, KitchenOrder::STATION_UI);
    return sheet;
}

Ref<SceneObject> StationPieces::Box(Ref<SceneObject> parent, std::string name, Vec2 position, Vec2 size) {
    const auto box = parent->AddChild(std::move(name));
    RectTransform::Of(*box).SetSize(size);
    RectTransform::Of(*box).SetAnchoredPosition(position);
    return box;
}

Ref<Image> StationPieces::Picture(Ref<SceneObject> parent, std::string name, std::string_view sprite, Vec2 position,
                                  Vec2 size) {
    // With an empty name the image is made without a sprite.
    const SpritePtr art = sprite.empty() ? nullptr : Assets::FindSprite(sprite);
    const ImageType type = art && art->HasBorder() ? ImageType::Stretched : ImageType::KeepAspect;
    const auto image = Box(parent, std::move(name), position, size)->AddComponent<Image>(art, type);
    // Lets a tap pass through the picture to the station behind it.
    image->SetRaycastTarget(false);
    return image;
}

Ref<TextDisplay> StationPieces::Label(Ref<SceneObject> parent, std::string name, Vec2 position, Vec2 size,
                                      float fontSize, Colour colour) {
    const auto box = Box(parent, std::move(name), position, size);
    // The outline grows with the letters: a size of 40 gets an outline of 5.
    const TextStyle style{.size = fontSize, .wrap = false, .outlineWidth = fontSize / 8};
    return box->AddComponent<TextDisplay>(box->AddComponent<Text>("", style, colour));
}

void StationPieces::Pin(SceneObject& object, Vec2 anchor, Vec2 offset) {
    // Both anchors on one point keep the object's size independent of the parent. An anchor of (1,
    // 1) with an offset of (-10, -10) places it 10 in from the top right corner.
    RectTransform::Of(object).SetAnchors(anchor, anchor);
    RectTransform::Of(object).SetAnchoredPosition(offset);
}

void StationPieces::Cover(SceneObject& object, float margin) {
    RectTransform::Of(object).SetAnchors(Vec2(0), Vec2(1));
    // The margin is added at the bottom left and subtracted at the top right: in a parent 100
    // wide, a margin of 8 leaves 84.
    RectTransform::Of(object).SetOffsets(Vec2(margin), Vec2(-margin));
}
