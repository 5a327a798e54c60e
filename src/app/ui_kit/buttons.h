#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/controls/button.h"

/// Every button here dips and clicks, and turns grey while it is not interactable. What moves is its child "Face":
/// put badges and extras on `FaceOf(button)`, and reach its text and icon with `LabelOf` and `IconOf`.
namespace kit {

/// As wide as its label and icon need, unless it is given a size.
Part<::Button> Button(Node parent, std::string name, std::string key, Tone tone = Tone::Go, std::string_view icon = {});
/// A small caption over a label for code to fill with a price.
Part<::Button> PriceButton(Node parent, std::string name, std::string captionKey, Tone tone = Tone::Go);
Part<::Button> IconButton(Node parent, std::string name, std::string_view icon, Tone tone = Tone::Gold,
                          float size = 116);
Part<::Button> RoundButton(Node parent, std::string name, std::string_view icon, Tone tone = Tone::Gold,
                           float size = 116);
/// A large icon with its name below, for the edges of the map.
Part<::Button> MenuButton(Node parent, std::string name, std::string_view icon, std::string key,
                          Tone tone = Tone::Quiet);
/// The red cross, on the parent's top right corner.
Part<::Button> CloseButton(Node parent);
/// A button with an empty face, to fill with anything: a card, a map node. Give it a size.
Part<::Button> Tappable(Node parent, std::string name);

Node FaceOf(Node control);
/// For a `Button`, `PriceButton` or `IconButton`.
void SetTone(Node button, Tone tone);
/// Makes it close the popup that it is in.
Part<::Button> ClosesPopup(Part<::Button> button);
/// Gives a control of your own the kit's dip and sound. Returns its new face, which fills it.
Node AddFeel(Ref<Selectable> control, std::string sound = "sfx/button");

} // namespace kit
