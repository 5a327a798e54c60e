#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/image.h"

class ResourceAddress;

namespace kit {

/// A sprite ("<atlas>/<Sprite>") at its own size, or undistorted in whatever size it is given. It lets taps through.
/// Without a sprite it shows nothing until it gets one. An image keeps its sprite loaded.
Part<Image> Picture(Node parent, std::string name, std::string_view sprite = {});
Part<Image> Picture(Node parent, std::string name, const ResourceAddress& address);
/// Shows a streamed sprite instead; an empty address shows nothing.
void Show(Ref<Image> image, const ResourceAddress& address);

/// One of the icon set, by its short name: "Soft" is atlas_icons/Icon_Soft. Its object is named "Icon".
Part<Image> Icon(Node parent, std::string_view icon, float size = 80);
/// The icon of a button, tab, pill or bar.
Part<Image> IconOf(Node node);

/// A sprite stretched over its rectangle, by its nine-slice borders if it has any. It lets taps through.
Part<Image> Surface(Node parent, std::string name, std::string_view sprite, Colour tint = WHITE);
Part<Image> Tiles(Node parent, std::string name, std::string_view sprite, Colour tint = WHITE);
/// Plain colour over the whole parent, which stops taps. A clear one is an invisible blocker.
Part<Image> Backdrop(Node parent, std::string name, Colour colour = DIM);
/// The game's pattern of kitchen tools over a colour, filling the parent. It stops taps.
Part<Image> Wallpaper(Node parent, Colour colour);

enum class CardStyle { Plain, Gold, Done, Premium, Teal };

/// Paper in a wooden frame, which stops taps. Keep 56 pixels clear inside its edges.
Part<Image> Panel(Node parent, std::string name = "Panel");
/// A raised tile for one item, on paper or on a picture.
Part<Image> Card(Node parent, std::string name, CardStyle style = CardStyle::Plain);
void SetCardStyle(Ref<Image> card, CardStyle style);
/// A sunken area on paper, to group things or to hold a list.
Part<Image> Well(Node parent, std::string name);
/// A dark pill for outlined text on a picture.
Part<Image> Plate(Node parent, std::string name);
/// A speech bubble. Its child "Tail" points down from the middle.
Part<Image> Bubble(Node parent, std::string name);
/// A round paper plaque with a golden rim, to show off a picture.
Part<Image> Medallion(Node parent, std::string name, float size = 216);
/// A golden frame round the parent, to mark it as chosen.
Part<Image> Highlight(Node parent);
/// A dashed line across a column.
Part<Image> Divider(Node parent);

/// The sprite of a piece that comes in every tone: "Button", "Round", "Badge", "Fill", "Ribbon" (never Quiet).
std::string TonedSprite(std::string_view piece, Tone tone);

} // namespace kit
