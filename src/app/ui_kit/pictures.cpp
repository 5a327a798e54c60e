/*
 * Makes the kit's images. `Picture`, `Surface` and `Tiles` go through `AddImage` and differ in how
 * the sprite fills its rectangle; the named pieces, such as cards and plates, are built on those
 * three. `AddImage` turns taps off, so `Panel` has to turn them on again, while `Backdrop` adds
 * its image directly. Sprite paths for styles and tones are put together from enum names, so
 * renaming a value changes which sprite is looked up.
 */
#include "app/ui_kit/pictures.h"

#include "app/streaming/sprite_resource.h"
#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"

namespace kit {

namespace {

Part<Image> AddImage(Node parent, std::string name, SpritePtr sprite, ImageType type, Colour tint = WHITE) {
    const Ref<Image> image = Box(parent, std::move(name))->AddComponent<Image>(std::move(sprite), type);
    image->SetColour(tint);
    image->SetRaycastTarget(false);
    image->SetNativeSize();
    return image;
}

// `Gold` gives "atlas_ui/Card_Gold"; `Plain` alone has no suffix.
std::string CardSprite(CardStyle style) {
    return style == CardStyle::Plain ? "atlas_ui/Card" : "atlas_ui/Card_" + std::string(EnumName(style));
}

} // namespace

Part<Image> Picture(Node parent, std::string name, std::string_view sprite) {
    return AddImage(parent, std::move(name), sprite.empty() ? nullptr : Assets::FindSprite(sprite),
                    ImageType::KeepAspect);
}

Part<Image> Picture(Node parent, std::string name, const ResourceAddress& address) {
    const Part<Image> image = Picture(parent, std::move(name));
    Show(image, address);
    // `AddImage` took the native size while there was no sprite yet, so it has to be taken again.
    image->SetNativeSize();
    return image;
}

void Show(Ref<Image> image, const ResourceAddress& address) {
    // The `SpriteResource` is a temporary that ends with this line; from then on the image keeps
    // the sprite loaded.
    image->SetSprite(address.IsEmpty() ? nullptr : SpriteResource(address).Get());
}

Part<Image> Icon(Node parent, std::string_view icon, float size) {
    // An empty name still makes an image of the full size called "Icon", so `IconOf` can find it
    // and give it a sprite later.
    return Picture(parent, "Icon", icon.empty() ? "" : "atlas_icons/Icon_" + std::string(icon)).Size(size, size);
}

// Takes the first image named "Icon", hidden ones included, so an icon that was renamed is passed
// over. Without a match the result is empty.
Part<Image> IconOf(Node node) {
    for (const auto& image : node->GetComponentsInChildren<Image>(Inactive::Include)) {
        if (image->Object().Name() == "Icon") return image;
    }
    return {};
}

Part<Image> Surface(Node parent, std::string name, std::string_view sprite, Colour tint) {
    return AddImage(parent, std::move(name), Assets::FindSprite(sprite), ImageType::Stretched, tint);
}

Part<Image> Tiles(Node parent, std::string name, std::string_view sprite, Colour tint) {
    return AddImage(parent, std::move(name), Assets::FindSprite(sprite), ImageType::Tiled, tint);
}

Part<Image> Backdrop(Node parent, std::string name, Colour colour) {
    return Box(parent, std::move(name)).Fill()->AddComponent<Image>(colour);
}

Part<Image> Wallpaper(Node parent, Colour colour) {
    const Part<Image> wall = Backdrop(parent, "Wallpaper", colour);
    // The pattern lets taps through to the wall beneath, which stops them.
    Tiles(wall, "Pattern", "atlas_ui/Pattern", WHITE.WithAlpha(0.16f)).Fill();
    return wall;
}

Part<Image> Panel(Node parent, std::string name) {
    const Part<Image> panel = Surface(parent, std::move(name), "atlas_ui/Panel");
    panel->SetRaycastTarget(true);
    return panel;
}

Part<Image> Card(Node parent, std::string name, CardStyle style) {
    return Surface(parent, std::move(name), CardSprite(style));
}

void SetCardStyle(Ref<Image> card, CardStyle style) {
    // Only the sprite changes; the card keeps its size, tint and children.
    card->SetSprite(Assets::FindSprite(CardSprite(style)));
}

Part<Image> Well(Node parent, std::string name) {
    return Surface(parent, std::move(name), "atlas_ui/Well");
}

Part<Image> Plate(Node parent, std::string name) {
    return Surface(parent, std::move(name), "atlas_ui/Plate");
}

Part<Image> Bubble(Node parent, std::string name) {
    const Part<Image> bubble = Surface(parent, std::move(name), "atlas_ui/Bubble");
    Picture(bubble, "Tail", "atlas_ui/Bubble_Tail").CentredAt(BOTTOM, {0, -4});
    return bubble;
}

Part<Image> Medallion(Node parent, std::string name, float size) {
    return Picture(parent, std::move(name), "atlas_ui/Medallion").Size(size, size);
}

Part<Image> Highlight(Node parent) {
    // Negative insets push the frame outside the parent, by 5 at the left, top and right and by 1
    // at the bottom.
    return Surface(parent, "Highlight", "atlas_ui/Frame").Fill({-5, -5, -5, -1});
}

Part<Image> Divider(Node parent) {
    return Tiles(parent, "Divider", "atlas_ui/Divider");
}

std::string TonedSprite(std::string_view piece, Tone tone) {
    // "Badge" with `Tone::Go` gives "atlas_ui/Badge_Go".
    return "atlas_ui/" + std::string(piece) + "_" + std::string(EnumName(tone));
}

} // namespace kit
